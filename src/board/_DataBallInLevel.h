#pragma once
#include <cstdint>

#include "board/_IdOfBall.h"

// One ball of a pack level.
struct _DataBallInLevel {
    _IdOfBall idOfBall = _IdOfBall::Ball1;
    std::int32_t indexInListBallInLevel = 0;  // numbering at conversion time; play renumbers balls

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("idOfBall", idOfBall);
        v.Field("indexInListBallInLevel", indexInListBallInLevel);
    }

    bool operator==(const _DataBallInLevel&) const = default;
};
