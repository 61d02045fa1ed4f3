/*
 * Tests the designer's settings in a fixed order and answers with the first problem; the capacity
 * is known to be 3 to 6 before the layout is asked how many tubes it places.
 */
#include "tools/level/_DesignSettings.h"

#include "board/_CreatorTube.h"
#include "platform/core/Log.h"

std::string _DesignSettings::RandomProblem() const {
    if (_numColorBall < kMinColorBall || _numColorBall > kMaxColorBall)
        return platform::Cat("random: ", _numColorBall, " colours; there are ", kMinColorBall, " to ", kMaxColorBall);
    if (_numMaxBallInATube < kMinBallInATube || _numMaxBallInATube > kMaxBallInATube)
        return platform::Cat("random: ", _numMaxBallInATube, " balls per tube; a tube takes ", kMinBallInATube, " to ",
                             kMaxBallInATube);
    // Each colour fills one tube, so the colours come off the layout's tube limit. One colour
    // needs at least 1 empty tube to make two; from two colours on, 0 will do.
    const int mostEmpty = _CreatorTube::MaxTubeInLevel(_numMaxBallInATube) - _numColorBall;
    // A row holds two tubes at least.
    const int fewestEmpty = _numColorBall < 2 ? 2 - _numColorBall : 0;
    if (_numTubeNull < fewestEmpty || _numTubeNull > mostEmpty)
        return platform::Cat("random: ", _numTubeNull, " empty tubes; with ", _numColorBall, " colours of ",
                             _numMaxBallInATube, " balls the layout places ", fewestEmpty, " to ",
                             mostEmpty);
    return {};
}
