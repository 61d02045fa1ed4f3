#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Designer weights of the tube themes, one per catalogue entry in catalogue order, from
// assets/data/DataConfigRandomTube.json.
// The theme component copies them into its catalogue at start.
struct _DataConfigRandomTube {
    std::vector<std::int32_t> ratioThemeTube;
    // A designer's total; the game neither keeps it up to date nor reads it.
    std::int32_t sumRatio = 0;

    void UpdateValueSumRatio();

    // A file or member that cannot be read is logged and keeps its default (no weights); a
    // negative weight is logged and becomes 0.
    static _DataConfigRandomTube Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("ratioThemeTube", ratioThemeTube);
    }
};
