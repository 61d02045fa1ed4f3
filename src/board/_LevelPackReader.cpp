#include "board/_LevelPackReader.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "board/_LevelPackJson.h"
#include "platform/core/Log.h"
#include "platform/save/AesContainer.h"

std::optional<_ListDataLevel> _LevelPackReader::ReadResource(std::string_view resourcePath,
                                                             const platform::Resources& resources, std::string_view key) {
    const std::optional<std::vector<std::uint8_t>> bytes = resources.ReadBytes(resourcePath);
    if (!bytes) {
        LogFailure(resourcePath, "cannot be read");
        return std::nullopt;
    }
    return ReadBytes(*bytes, resourcePath, key);
}

std::optional<_ListDataLevel> _LevelPackReader::ReadListed(const _FileLevel& fileLevel, int pack,
                                                           const platform::Resources& resources, std::string_view key) {
    if (pack < 0 || pack >= fileLevel.PackCount() ||
        fileLevel.listLengthFileLevel.size() != fileLevel.pathFileLevel.size()) {
        platform::Log::Error(platform::Cat("level pack ", pack, " is not in the pack list"));
        return std::nullopt;
    }
    const std::string& path = fileLevel.pathFileLevel[pack];
    std::optional<_ListDataLevel> levels = ReadResource(path, resources, key);
    if (levels && static_cast<std::int64_t>(levels->data.size()) != fileLevel.listLengthFileLevel[pack]) {
        LogFailure(path, platform::Cat("holds ", levels->data.size(), " entries but the pack list says ",
                                       fileLevel.listLengthFileLevel[pack]));
        return std::nullopt;
    }
    return levels;
}

std::optional<_ListDataLevel> _LevelPackReader::ReadFile(const std::filesystem::path& file, std::string_view key) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogFailure(file.string(), "cannot be read");
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadBytes(bytes, file.string(), key);
}

std::optional<_ListDataLevel> _LevelPackReader::ReadBytes(std::span<const std::uint8_t> bytes, std::string_view name,
                                                          std::string_view key) {
    // One text serves as the stored entry's key and as the password.
    const platform::AesContainer::ReadResult opened = platform::AesContainer::Read(bytes, key, key);
    if (!opened.ok()) {
        LogFailure(name, platform::Cat("cannot be opened (", platform::AesContainer::ErrorName(opened.error),
                                       "): damaged, or written with another key"));
        return std::nullopt;
    }
    std::string problem;
    std::optional<_ListDataLevel> levels = _LevelPackJson::Parse(opened.text, problem);
    if (!levels) LogFailure(name, problem);
    return levels;
}

void _LevelPackReader::LogFailure(std::string_view name, std::string_view problem) {
    platform::Log::Error(platform::Cat("level pack ", name, ": ", problem));
}
