/*
 * Keeps design levels as JSON files named Level_<number>.json, in subfolders of root_.
 * TemplatePath alone builds these names, and counting, listing, reading and writing all go through
 * it, so they agree on what a template is called. Nothing is cached: each call looks at the disk
 * afresh.
 */
#include "tools/level/_DesignFolder.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/DataFolder.h"
#include "platform/save/JsonReader.h"
#include "platform/save/JsonWriter.h"

std::filesystem::path _DesignFolder::DefaultRoot() {
    // An empty variable counts as unset. The fallback is a sibling of the data folder: /a/data
    // gives /a/huetubes-design.
    if (const char* folder = std::getenv(kOverrideVariable); folder && *folder) return folder;
    return platform::DataFolder::Resolve().parent_path() / "huetubes-design";
}

std::filesystem::path _DesignFolder::TemplatePath(const char* folder, int numLevel) const {
    return root_ / folder / ("Level_" + std::to_string(numLevel) + ".json");
}

// Stops at the first gap: files 0, 1 and 3 give 2, which is also the lowest free number.
int _DesignFolder::CountTemplates() const {
    int count = 0;
    std::error_code error;
    while (std::filesystem::exists(TemplatePath(kLevels, count), error)) ++count;
    return count;
}

std::vector<int> _DesignFolder::TemplateNumbers(const char* folder) const {
    std::vector<int> numbers;
    std::error_code error;
    // With the error code overload, a missing folder gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / folder, error)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view kPrefix = "Level_", kSuffix = ".json";
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) continue;
        // The prefix and suffix cannot overlap, so this length never goes below zero.
        const std::string_view digits = std::string_view(name).substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        int number = 0;
        const auto [rest, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || failure != std::errc() || rest != digits.data() + digits.size() || number < 0) continue;
        // Level_007.json parses as 7 but is skipped, because ReadTemplate would look for
        // Level_7.json. This also keeps numbers free of duplicates.
        if (TemplatePath(folder, number) == entry.path()) numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::optional<_DesignLevel> _DesignFolder::ReadTemplate(const char* folder, int numLevel) const {
    const std::filesystem::path path = TemplatePath(folder, numLevel);
    std::error_code error;
    // A missing template is silent; unreadable or malformed ones return the same nullopt but are
    // logged.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    const std::optional<std::string> text = platform::AtomicFile::ReadWhole(path);
    if (!text) {
        platform::Log::Error(platform::Cat("level template ", path.string(), ": cannot be read"));
        return std::nullopt;
    }
    _DesignLevel level;
    if (const auto failure = platform::JsonReader::ParseStrict(*text, level)) {
        platform::Log::Error(platform::Cat("level template ", path.string(), ": ", failure->Message()));
        return std::nullopt;
    }
    return level;
}

bool _DesignFolder::WriteTemplate(const char* folder, int numLevel, const _DesignLevel& level, bool force,
                                  std::string_view howToReplace) const {
    const std::filesystem::path path = TemplatePath(folder, numLevel);
    std::error_code error;
    if (!force && std::filesystem::exists(path, error)) {
        platform::Log::Error(platform::Cat("level template ", path.string(), " exists; ", howToReplace));
        return false;
    }
    // The error is not examined here; the caller learns only the result of the write.
    std::filesystem::create_directories(path.parent_path(), error);
    return platform::AtomicFile::Write(path, platform::JsonWriter::ToJson(level).dump(1) + "\n",
                                       platform::AtomicFile::Backup::None);
}
