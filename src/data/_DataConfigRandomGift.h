#pragma once
#include <cstdint>
#include <filesystem>

// Designer weights of the four gift kinds of the level-complete gift draw, from
// assets/data/DataConfigRandomGift.json; sumRatio is the range of the draw. The theme component
// holds the one instance in use and zeroes, for the run, the weight of a kind the player owns
// whole.
struct _DataConfigRandomGift {
    std::int32_t ratioReceivedBall = 0;
    std::int32_t ratioReceivedTheme = 0;
    std::int32_t ratioReceivedTube = 0;
    std::int32_t ratioReceivedCoin = 0;
    std::int32_t sumRatio = 0;

    void CheckSumRatioWhenSetValue();

    // A file or member that cannot be read is logged and keeps its default; a negative weight is
    // logged and becomes 0, and a negative range becomes the sum of the weights.
    static _DataConfigRandomGift Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("ratioReceivedBall", ratioReceivedBall);
        v.Field("ratioReceivedTheme", ratioReceivedTheme);
        v.Field("ratioReceivedTube", ratioReceivedTube);
        v.Field("ratioReceivedCoin", ratioReceivedCoin);
        v.Field("sumRatio", sumRatio);
    }

    bool operator==(const _DataConfigRandomGift&) const = default;
};
