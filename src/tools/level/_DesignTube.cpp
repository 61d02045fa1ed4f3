#include "tools/level/_DesignTube.h"

std::vector<_DesignBall*> _DesignTube::ActiveBalls() {
    std::vector<_DesignBall*> balls;
    if (!hasParentListBall) return balls;
    for (_DesignBall& ball : parentListBall.balls)
        if (ball.active) balls.push_back(&ball);
    return balls;
}

void _DesignTube::SetListBallOnClickResetWhenDesign(const std::vector<_DesignBall*>& listBall, float distance) {
    if (listBall.empty()) return;
    std::vector<_DesignBall> ordered;
    for (const _DesignBall* ball : listBall) ordered.push_back(*ball);
    for (const _DesignBall& ball : parentListBall.balls)
        if (!ball.active) ordered.push_back(ball);
    parentListBall.balls = std::move(ordered);
    SetPosListBallInTubeWhenDesignLevel(distance);
}

// A column centred on the tube: an odd count has its middle ball on the tube's position, an
// even count has the tube's position half a spacing between its two middle balls.
void _DesignTube::SetPosListBallInTubeWhenDesignLevel(float distance) {
    std::vector<_DesignBall*> balls = ActiveBalls();
    const int n = static_cast<int>(balls.size());
    const float bottom = -(n - 1) * distance / 2.0f;
    for (int i = 0; i < n; ++i) balls[i]->position = {position.x, position.y + bottom + i * distance};
}
