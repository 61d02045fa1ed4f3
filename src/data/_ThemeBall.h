#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/engine/2d/Sprite.h"

// One ball theme: a sprite for every ball colour and the theme's icon in the shop and in gifts.
// The ball-theme catalogue is a list of them, entry i being theme i.
struct _ThemeBall {
    // The theme the first gift box offers, once, to a player who does not own it.
    static constexpr std::int32_t kIdThemeBallFirstGift = 8;

    std::int32_t idThemeBall = 0;  // the theme's position in the catalogue
    std::int32_t ratioRandom = 0;  // its weight in the gift draws, copied in at start for the run
    std::vector<platform::Sprite> themeBall;  // indexed by the colour number _IdOfBall
    platform::Sprite itemBall;

    // The catalogue from assets/data/ThemeBalls.json, each theme numbered by its position. A
    // theme that does not name a sprite for every colour is logged and the missing colours draw
    // nothing; a file that cannot be read is logged and gives no themes.
    static std::vector<_ThemeBall> LoadCatalogue(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
