#pragma once
#include <vector>

#include "board/_DataBallInLevel.h"
#include "platform/core/Math.h"

// One tube of a pack level: its stored position (world position times 100, cut toward zero)
// and its balls from the bottom up; no balls is an empty tube.
struct _DataTubeInLevel {
    platform::Vec2 posTube;
    std::vector<_DataBallInLevel> dataBallInLevels;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("posTube", posTube);
        v.Field("dataBallInLevels", dataBallInLevels);
    }

    bool operator==(const _DataTubeInLevel&) const = default;
};
