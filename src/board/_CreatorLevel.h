#pragma once
#include "platform/engine/GameObject.h"

// Turns the current level number into a level on screen (stand-in: the two builders, which
// build nothing here).
class _CreatorLevel {
public:
    platform::GameObject* CreateLevelTutorial() { return nullptr; }
    platform::GameObject* CreateLevelInResource2() { return nullptr; }
};
