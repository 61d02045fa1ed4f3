#pragma once
#include "platform/engine/Scene.h"

class _GameController;

// Builds the physics board in a scene: the physics, the controller with its tuning values, a
// row of tubes (walls, a bottom, a head marker, a tap area), the balls, and the win message,
// hidden. The board is dealt by the controller's reset.
class _PhysicsBoard {
public:
    static constexpr int kTubeCount = 5;
    static constexpr int kColourCount = 3;
    static constexpr int kMaxBallInTube = 4;
    static constexpr float kBallRadius = 0.24f;
    static constexpr const char* kWinText = "Board complete";

    static _GameController& Build(platform::Scene& scene);
};
