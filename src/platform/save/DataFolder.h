#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The folder of the player's files (save file, preferences, logs):
// an explicit folder (--data-dir), else $XDG_DATA_HOME/huetubes, else ~/.local/share/huetubes.
// It is created when the first file is written into it.
class DataFolder {
public:
    static std::filesystem::path Resolve(const std::string& explicitFolder = {});

    // The folder in use; the default stores follow it.
    static const std::filesystem::path& Current();
    static void Use(std::filesystem::path folder);

    // Makes the folder when it is missing and checks that a file can be written in it. Empty
    // when it can; otherwise why not, for a line after the folder's name ("is not a folder").
    static std::string Prepare(const std::filesystem::path& folder);
};

}  // namespace platform
