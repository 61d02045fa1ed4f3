#pragma once
#include <cstdint>
#include <string>

#include "board/_IdOfBall.h"
#include "platform/core/Math.h"

// One ball of a design scene: a scene object tagged "ball" with its colour, its index among the
// balls the designer made, and where it stands in the world.
struct _DesignBall {
    std::string name;
    _IdOfBall IdBall = _IdOfBall::Ball1;
    std::int32_t indexBallInLevel = 0;
    platform::Vec2 position;
    bool active = true;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("name", name);
        v.Field("IdBall", IdBall);
        v.Field("indexBallInLevel", indexBallInLevel);
        v.Field("position", position);
        v.Field("active", active);
    }

    bool operator==(const _DesignBall&) const = default;
};
