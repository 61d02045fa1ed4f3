/*
 * Hands out one process-wide store, built on first use and reopened when the current data folder
 * no longer matches its path.
 */
#include "platform/save/Preferences.h"

#include "platform/save/DataFolder.h"

namespace platform {

Preferences& Preferences::Default() {
    static Preferences instance(DataFolder::Current());
    const std::filesystem::path expected = DataFolder::Current() / kFileName;
    if (instance.path() != expected) instance.file_.Open(expected);
    return instance;
}

}  // namespace platform
