#pragma once
#include <vector>

#include "board/_DataJsonLevel.h"
#include "tools/content/_LevelMove.h"

// A generated level with the move list that proves it can be won.
struct _GeneratedLevel {
    _DataJsonLevel level;
    std::vector<_LevelMove> proof;
};
