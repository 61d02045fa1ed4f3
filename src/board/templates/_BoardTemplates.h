#pragma once
#include "platform/engine/Resources.h"

// The board's templates under their resource paths: one tube, one ball, and the three tutorial
// levels ("Tutorial/Level_Tutorial", "Tutorial/Level_0", "Tutorial/Level_1"). Their designer
// data is read when they are registered; templates already registered are kept, so a second
// scene in the same process does not register them again.
class _BoardTemplates {
public:
    static constexpr const char* kPathTube = "Prefabs/TubeRoot";
    static constexpr const char* kPathBall = "Prefabs/BallRoot";

    static void Register(platform::Resources& resources);
};
