#pragma once
#include <cstdint>
#include <filesystem>

#include "popups/shop/_TypeTabButtonShop.h"

// Designer data of the shop's prices, from assets/data/DataCostRandomGiftInShop.json: the coins
// one random gift takes on each page and the coins one shop video gives.
struct _DataCostRandomGiftInShop {
    std::int32_t costBall = 500;
    std::int32_t costTube = 500;
    std::int32_t costTheme = 500;
    std::int32_t valuePlusCoinWatchVideo = 100;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("costBall", costBall);
        v.Field("costTube", costTube);
        v.Field("costTheme", costTheme);
        v.Field("valuePlusCoinWatchVideo", valuePlusCoinWatchVideo);
    }

    std::int32_t CostOf(_TypeTabButtonShop page) const;

    // A file that cannot be used gives the built-in values; a negative value is logged and
    // takes its built-in one (a price below 0 would pay the player for a gift).
    static _DataCostRandomGiftInShop Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
