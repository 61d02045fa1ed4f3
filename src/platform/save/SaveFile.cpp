/*
 * Compares the open path with the current folder's on each call, so a folder change takes effect
 * at the next Default().
 */
#include "platform/save/SaveFile.h"

#include "platform/save/DataFolder.h"

namespace platform {

SaveFile& SaveFile::Default() {
    static SaveFile instance(DataFolder::Current());
    const std::filesystem::path expected = DataFolder::Current() / kFileName;
    if (instance.path() != expected) instance.Open(expected);
    return instance;
}

}  // namespace platform
