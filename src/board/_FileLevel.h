#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Designer asset listing the level packs in play order: element p of both arrays describes
// pack p, its resource path and its number of entries. The first entry of pack 0 is level
// number 3.
struct _FileLevel {
    std::vector<std::string> pathFileLevel;
    std::vector<std::int32_t> listLengthFileLevel;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("pathFileLevel", pathFileLevel);
        v.Field("listLengthFileLevel", listLengthFileLevel);
    }


    int PackCount() const { return static_cast<int>(pathFileLevel.size()); }

    std::string ToJsonText() const;
    // Validates while reading: both arrays present, of equal length, at least one pack, every
    // path non-empty and every count positive. A failure logs a line naming `source`.
    static std::optional<_FileLevel> Parse(std::string_view text, std::string_view source);
    static std::optional<_FileLevel> Load(const std::filesystem::path& file);
    // Where the shipped asset lives: assets/data/FileLevel.json.
    static std::filesystem::path AssetPath();

    bool operator==(const _FileLevel&) const = default;
};
