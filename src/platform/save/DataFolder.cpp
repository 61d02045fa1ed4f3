/*
 * Chooses the folder for the player's files and remembers the choice for the whole process.
 * Current resolves it on first use without an explicit folder, while Use replaces it at any time,
 * so a folder set before the first Current call means the environment is not consulted.
 */
#include "platform/save/DataFolder.h"

#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
constexpr const char* kFolderName = "huetubes";

std::optional<fs::path>& CurrentFolder() {
    static std::optional<fs::path> folder;
    return folder;
}
}  // namespace

fs::path DataFolder::Resolve(const std::string& explicitFolder) {
    if (!explicitFolder.empty()) return fs::path(explicitFolder);
    // Relative values of the XDG variables are to be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable is not an absolute path either, so it falls through to HOME.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / kFolderName;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / kFolderName;
    Log::Warning("data folder: neither XDG_DATA_HOME nor HOME is set; using ./huetubes-data");
    return fs::path("huetubes-data");
}

const fs::path& DataFolder::Current() {
    std::optional<fs::path>& folder = CurrentFolder();
    if (!folder) folder = Resolve();
    return *folder;
}

void DataFolder::Use(fs::path folder) { CurrentFolder() = std::move(folder); }

}  // namespace platform
