#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"

// A fresh data folder in use for as long as it lives; the previous one is restored after.
class TempDataFolder {
public:
    TempDataFolder() : previous_(platform::DataFolder::Current()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "huetubes-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        platform::DataFolder::Use(path_);
    }
    ~TempDataFolder() {
        platform::DataFolder::Use(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Drops what the default save file holds in memory and reads it again from disk, as a new
    // launch of the game does.
    void ReloadSaveFile() { platform::SaveFile::Default().Open(path_ / platform::SaveFile::kFileName); }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
