#pragma once
#include <vector>

#include "board/_DataJsonLevel.h"

// One level pack: the root record of a pack file's JSON text.
struct _ListDataLevel {
    std::vector<_DataJsonLevel> data;

    bool operator==(const _ListDataLevel&) const = default;
};
