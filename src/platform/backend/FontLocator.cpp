/*
 * Looks for a usable font file, trying the configured path first and then fixed system folders,
 * and returns the first regular file it meets. The search runs afresh on each call, so an override
 * set later counts from the next call.
 */
#include "platform/backend/FontLocator.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {

std::optional<std::filesystem::path> FontLocator::Find() {
    std::error_code error;
    std::filesystem::path setting = override_;
    // The environment is consulted only when no override is set; an empty variable counts as
    // unset.
    if (setting.empty())
        if (const char* env = std::getenv("HUETUBES_FONT"); env && *env) setting = env;
    if (!setting.empty()) {
        // The error_code overload reports a failed lookup as false instead of throwing, so the
        // search simply moves on.
        if (std::filesystem::is_regular_file(setting, error)) return setting;
        Log::Warning(Cat("font ", setting.string(), " not found; looking on the standard paths"));
    }
    // Folders form the outer loop, so the regular face in an earlier folder wins over the bold one
    // in a later folder.
    for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                               "/usr/local/share/fonts"})
        for (const char* name : {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"}) {
            const std::filesystem::path file = std::filesystem::path(folder) / name;
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    return std::nullopt;
}

}  // namespace platform
