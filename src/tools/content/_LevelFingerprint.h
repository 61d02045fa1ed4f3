#pragma once
#include <string>

#include "board/_DataJsonLevel.h"

// A level's identity for duplicate checks: capacity and tube contents in order, with colours
// renamed in order of first appearance, so a recoloured copy of a level counts as the same.
class _LevelFingerprint {
public:
    static std::string Of(const _DataJsonLevel& level);
};
