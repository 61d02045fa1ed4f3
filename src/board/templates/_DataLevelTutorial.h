#pragma once
#include <filesystem>
#include <string>

#include "board/_DataJsonLevel.h"

// The boards of the three tutorial level templates, one designer data file each under
// assets/data/Tutorial/, in the level-pack form of one level: capacity 4, tubes in layout order
// with their stored positions, balls from the bottom up. A file that cannot be read, or that
// breaks a rule of the pack levels or the capacity 4 of the tutorial, is logged and the
// built-in board of that level is used.
class _DataLevelTutorial {
public:
    static constexpr int kCount = 3;
    static constexpr int kCapacity = 4;

    // numLevel 0 to 2.
    static _DataJsonLevel Load(int numLevel);
    static _DataJsonLevel Load(const std::filesystem::path& file, int numLevel);
    static _DataJsonLevel BuiltIn(int numLevel);
    // Level_Tutorial.json, Level_0.json, Level_1.json, after the template paths.
    static std::filesystem::path AssetPath(int numLevel);
};
