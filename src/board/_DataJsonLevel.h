#pragma once
#include <cstdint>
#include <vector>

#include "board/_DataTubeInLevel.h"

// One pack level: the capacity shared by all its tubes and the tubes in layout order.
struct _DataJsonLevel {
    std::int32_t numMaxBallInTube = 0;
    std::vector<_DataTubeInLevel> dataTubeInLevels;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("numMaxBallInTube", numMaxBallInTube);
        v.Field("dataTubeInLevels", dataTubeInLevels);
    }

    bool operator==(const _DataJsonLevel&) const = default;
};
