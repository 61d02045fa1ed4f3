#pragma once
#include <filesystem>

#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"

// Makes folder the game's data folder, its save file read afresh from disk as a launch reads it;
// returns the folder in use before, for the caller to put back.
inline std::filesystem::path UseDataFolder(const std::filesystem::path& folder) {
    const std::filesystem::path previous = platform::DataFolder::Current();
    platform::DataFolder::Use(folder);
    platform::SaveFile::Default().Open(folder / platform::SaveFile::kFileName);
    return previous;
}
