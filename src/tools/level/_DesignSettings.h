#pragma once
#include <cstdint>
#include <string>

// The designer's settings of the level designer: colours, empty tubes, balls per tube (also the
// capacity) and the level number an accept gives.
struct _DesignSettings {
    static constexpr int kMinColorBall = 1;
    static constexpr int kMaxColorBall = 7;
    static constexpr int kMinBallInATube = 3;
    static constexpr int kMaxBallInATube = 6;

    std::int32_t _numColorBall = 4;       // "The ball number is in the level"
    std::int32_t _numTubeNull = 2;        // "The tube number does not contain any balls"
    std::int32_t _numMaxBallInATube = 4;  // "The ball number is in a tube"
    std::int32_t _numLevel = 0;

    // What keeps a random level from being made of these settings (a colour count the balls do
    // not have, a capacity the tubes do not take, more tubes than the layout places), or empty.
    std::string RandomProblem() const;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("numColorBall", _numColorBall);
        v.Field("numTubeNull", _numTubeNull);
        v.Field("numMaxBallInATube", _numMaxBallInATube);
        v.Field("numLevel", _numLevel);
    }

    bool operator==(const _DesignSettings&) const = default;
};
