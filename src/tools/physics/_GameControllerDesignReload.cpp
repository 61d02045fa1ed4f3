/*
 * Re-lays the balls of a design scene's first active level tube by tube, working on the scene
 * passed in and on no controller instance.
 */
#include "platform/core/Log.h"
#include "tools/level/_DesignScene.h"
#include "tools/physics/_GameController.h"

bool _GameController::OnReloadLevelWhenDesigning(_DesignScene& scene, int maxBallInTube, float distanceBallInTube) {
    _DesignLevel* level = scene.FirstActiveLevel();
    // Having no active level counts as success, since no tube exceeds the limit.
    if (!level) return true;
    bool withinCapacity = true;
    for (_DesignTube& tube : level->tubes) {
        if (!tube.active) continue;
        const std::vector<_DesignBall*> balls = tube.ActiveBalls();
        // Five balls with a limit of 4 log the error and make the result false, yet the tube is
        // still re-laid and the loop goes on, so one run reports each overfull tube.
        if (static_cast<int>(balls.size()) > maxBallInTube) {
            platform::Log::Error("ball numbers are larger than allowed in " + tube.name);
            withinCapacity = false;
        }
        platform::Log::Info(std::to_string(balls.size()));
        tube.SetListBallOnClickResetWhenDesign(balls, distanceBallInTube);
    }
    return withinCapacity;
}

void _GameController::OnClickReset(_DesignScene& scene, float distanceBallInTube) {
    _DesignLevel* level = scene.FirstActiveLevel();
    if (!level) return;
    for (_DesignTube& tube : level->tubes)
        if (tube.active) tube.SetListBallOnClickResetWhenDesign(tube.ActiveBalls(), distanceBallInTube);
}
