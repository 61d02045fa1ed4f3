#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Designer weights of the backgrounds, one per catalogue entry in catalogue order, from
// assets/data/DataConfigRandomBackGround.json.
// The theme component copies them into its catalogue at start.
struct _DataConfigRandomBackGround {
    std::vector<std::int32_t> ratioThemeBackGround;
    // A designer's total; the game neither keeps it up to date nor reads it.
    std::int32_t sumRatio = 100;

    void UpdateValueSumRatio();

    // A file or member that cannot be read is logged and keeps its default (no weights); a
    // negative weight is logged and becomes 0.
    static _DataConfigRandomBackGround Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("ratioThemeBackGround", ratioThemeBackGround);
    }
};
