#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/engine/2d/Sprite.h"

// The background catalogue: for each background, entry i being background i, its picture and
// its icon in the shop and in gifts; and the backgrounds' weights in the gift draws, built at
// start for the run.
struct _ThemeBackGround {
    std::vector<platform::Sprite> themeBackGround;
    std::vector<platform::Sprite> itemThemBg;
    std::vector<std::int32_t> ratioRandomBackGround;

    // The catalogue from assets/data/ThemeBackGround.json; a file that cannot be read is logged
    // and gives no backgrounds.
    static _ThemeBackGround Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
