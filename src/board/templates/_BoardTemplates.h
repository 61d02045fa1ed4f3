#pragma once
#include "board/_DataPrefabCreateLevel.h"
#include "platform/engine/Resources.h"

// The board's templates under their resource paths: one tube, one ball, and the three tutorial
// levels ("Tutorial/Level_Tutorial", "Tutorial/Level_0", "Tutorial/Level_1"). Their designer
// data is read once, when they are registered.
class _BoardTemplates {
public:
    static constexpr const char* kPathTube = "Board/Tube";
    static constexpr const char* kPathBall = "Board/Ball";

    static void Register(platform::Resources& resources);
    // The record level building spawns from; both templates must be registered.
    static _DataPrefabCreateLevel::Prefab Prefab(const platform::Resources& resources);
};
