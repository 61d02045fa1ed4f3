/*
 * Chooses the data folder, remembers the choice for the whole process and tests whether it can be
 * written. The choice is made at the first call of Current unless Use has set it before, so later
 * changes to the environment have no effect. Prepare works on the folder it is given and does not
 * change the remembered one.
 */
#include "platform/save/DataFolder.h"

#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"
#include "platform/save/FileWriter.h"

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
    // An empty value is not absolute either, so it falls through to HOME.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / kFolderName;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / kFolderName;
    Log::Warning("data folder: neither XDG_DATA_HOME nor HOME is set; using ./huetubes-data");
    return fs::path("huetubes-data");
}

const fs::path& DataFolder::Current() {
    std::optional<fs::path>& folder = CurrentFolder();
    if (!folder) folder = Resolve();
    // Refers to the shared value itself, so a later Use changes what the caller's reference shows.
    return *folder;
}

void DataFolder::Use(fs::path folder) { CurrentFolder() = std::move(folder); }

std::string DataFolder::Prepare(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::error_code ignored;
    const fs::file_status status = fs::status(folder, ignored);
    // Tested before the error of create_directories, so that a file in the way gets the plainer
    // message.
    if (fs::exists(status) && !fs::is_directory(status)) return "is not a folder";
    if (error) return Cat("cannot be made: ", error.message());
    // Permissions alone do not tell (a read-only file system, a privileged player): try it.
    FileWriter probe = FileWriter::CreateUnique(folder / ".write-check-XXXXXX");
    if (!probe.isOpen()) return probe.problem();
    probe.Close();
    fs::remove(probe.path(), error);
    return {};
}

}  // namespace platform
