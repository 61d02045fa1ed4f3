#pragma once
#include <cstdint>
#include <filesystem>

// Designer asset: how far the camera zooms out for levels with many or tall tubes.
struct _DataUnitResizeCam {
    float unitDefault = 1.0f;             // small levels
    float unit1 = 1.25f;                  // middle levels
    std::int32_t numTubeUnitDefautl = 10;  // fewer tubes than this (of at most 4 balls) use unitDefault
    std::int32_t numTubeUnit1 = 14;        // fewer tubes than this (or tubes of exactly 5 balls) use unit1

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("unitDefault", unitDefault);
        v.Field("unit1", unit1);
        v.Field("numTubeUnitDefautl", numTubeUnitDefautl);
        v.Field("numTubeUnit1", numTubeUnit1);
    }

    // A missing or unusable file or member is logged, naming them, and keeps its default.
    static _DataUnitResizeCam Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
