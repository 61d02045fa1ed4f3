#include "board/_TubeFacade.h"

#include "board/_BallFacade.h"

namespace {
// Slot spacing and the height of slot 0 above the bottom marker, in slot distances.
constexpr float kDeltaRadiusBall = 0.6f;
constexpr float kDistanceBetweenTwoBall = 0.5f;
}  // namespace

void _TubeFacade::SetListBallCurrent() {
    _listBallCurrentTube.clear();
    if (parentListBall)
        for (_BallFacade* ball : parentListBall->GetComponentsInChildren<_BallFacade>()) _listBallCurrentTube.emplace_back(ball);
    SetListPosBall();
    PlaceBalls();
}

void _TubeFacade::Start() {
    SetListPosBall();
    PlaceBalls();
}

void _TubeFacade::PlaceBalls() {
    for (size_t i = 0; i < _listBallCurrentTube.size() && i < _listPosBall.size(); ++i)
        if (_BallFacade* ball = _listBallCurrentTube[i].get()) ball->transform().set_position(_listPosBall[i]);
}

void _TubeFacade::SetListPosBall() {
    _listPosBall.clear();
    const platform::GameObject* bottom = Bottom();
    const platform::Vec3 base = bottom ? bottom->transform().position() : transform().position();
    const platform::Vec3 up = transform().up();
    for (int i = 0; i < _maxNumBallInTube; ++i)
        _listPosBall.push_back((base + up * ((kDistanceBetweenTwoBall + i) * kDeltaRadiusBall)).xy());
}

platform::GameObject* _TubeFacade::Bottom() const {
    if (gameObject().childCount() == 0) return nullptr;
    const platform::GameObject* body = gameObject().GetChild(0);
    return body->childCount() > 1 ? body->GetChild(1) : nullptr;
}
