#pragma once
#include <vector>

#include "board/_DataJsonLevel.h"

// One level pack: the root record of a pack file's JSON text.
struct _ListDataLevel {
    std::vector<_DataJsonLevel> data;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("data", data);
    }

    bool operator==(const _ListDataLevel&) const = default;
};
