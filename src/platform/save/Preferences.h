#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/save/KeyValueFile.h"

namespace platform {

// The small key-value preferences store: int, float and text by key, saved atomically on
// every change, with the same recovery as the save file.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(const std::filesystem::path& folder) : file_(folder / kFileName) {}

    // The process-wide preferences in DataFolder::Current(), following that folder.
    static Preferences& Default();

    const std::filesystem::path& path() const { return file_.path(); }
    bool HasKey(std::string_view key) const { return file_.KeyExists(key); }
    bool DeleteKey(std::string_view key) { return file_.DeleteKey(key); }

    bool SetInt(std::string_view key, int value) { return file_.SetInt(key, value); }
    int GetInt(std::string_view key, int fallback = 0) const { return file_.GetInt(key, fallback); }
    bool SetFloat(std::string_view key, float value) { return file_.SetFloat(key, value); }
    float GetFloat(std::string_view key, float fallback = 0.0f) const { return file_.GetFloat(key, fallback); }
    bool SetText(std::string_view key, std::string_view value) { return file_.SetText(key, value); }
    std::string GetText(std::string_view key, std::string fallback = {}) const {
        return file_.GetText(key, std::move(fallback));
    }

private:
    KeyValueFile file_;
};

}  // namespace platform
