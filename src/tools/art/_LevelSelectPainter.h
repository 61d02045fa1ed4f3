#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/art/_ArtCanvas.h"

// Level select's pictures: a level cell for each state (locked, the highest reached, an earlier
// one) and the page arrows.
class _LevelSelectPainter {
public:
    static constexpr const char* kCellLockPath = "Art/LevelSelect/CellLock.png";
    static constexpr const char* kCellCurrentPath = "Art/LevelSelect/CellCurrent.png";
    static constexpr const char* kCellUnlockPath = "Art/LevelSelect/CellUnlock.png";
    static constexpr const char* kArrowLeftPath = "Art/LevelSelect/ArrowLeft.png";
    static constexpr const char* kArrowRightPath = "Art/LevelSelect/ArrowRight.png";

    // state: 0 locked, 1 the highest level reached, 2 an earlier level.
    static _ArtCanvas Cell(int state, int size);
    static _ArtCanvas Arrow(bool right, int size);
    // Every level select picture under its path.
    static std::vector<std::pair<std::string, _ArtCanvas>> Pictures();
};
