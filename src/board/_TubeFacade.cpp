#include "board/_TubeFacade.h"

#include "board/_BallFacade.h"

namespace {
// Slot spacing and the height of slot 0 above the bottom marker, in slot distances.
constexpr float kDeltaRadiusBall = 0.6f;
constexpr float kDistanceBetweenTwoBall = 0.5f;
}  // namespace

void _TubeFacade::SetListBallCurrent() {
    _listBallCurrentTube = parentListBall ? parentListBall->GetComponentsInChildren<_BallFacade>()
                                          : std::vector<_BallFacade*>{};
    SetListPosBall();
    for (size_t i = 0; i < _listBallCurrentTube.size() && i < _listPosBall.size(); ++i)
        _listBallCurrentTube[i]->transform().set_position(_listPosBall[i]);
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
