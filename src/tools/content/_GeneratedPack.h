#pragma once
#include <vector>

#include "board/_ListDataLevel.h"
#include "tools/content/_LevelMove.h"

// One generated pack with the winning move list of each of its entries.
struct _GeneratedPack {
    _ListDataLevel levels;
    std::vector<std::vector<_LevelMove>> proofs;  // proofs[k] wins levels.data[k]
};
