#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/engine/2d/Sprite.h"

// The tube-theme catalogue: one tube sprite per theme, entry i being theme i, and the themes'
// weights in the gift draws, built at start for the run.
struct _ThemeTube {
    std::vector<platform::Sprite> themeTube;
    std::vector<std::int32_t> ratioRandomTube;

    // The catalogue from assets/data/ThemeTube.json; a file that cannot be read is logged and
    // gives no themes.
    static _ThemeTube Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();
};
