#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// Designer data of level select's buttons, from assets/data/SpriteButtonSelectLevel.json: the
// button image of each state ([0] Lock, [1] Current, [2] Unlock) and the buttons on a page, by
// which the popup finds the page it opens on.
struct _SpriteButtonSelectLevel {
    static constexpr int kStateCount = 3;

    std::vector<std::string> spriteButton{"Art/LevelSelect/CellLock.png", "Art/LevelSelect/CellCurrent.png",
                                          "Art/LevelSelect/CellUnlock.png"};
    std::int32_t numButtonInTab = 20;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("spriteButton", spriteButton);
        v.Field("numButtonInTab", numButtonInTab);
    }

    // A file or member that cannot be used is logged and keeps its built-in value.
    static _SpriteButtonSelectLevel Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
