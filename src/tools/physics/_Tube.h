#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "tools/physics/_StateTube.h"

class _Ball;

// A tube of the physics board: its balls (bottom first), their rest heights, and the tap rules
// that lift, put back, move or switch the lifted ball.
class _Tube : public platform::Component {
public:
    // Balls this tube receives at a reset: indices into the controller's ball list.
    std::vector<int> listIndexBall;

    // The marker at the tube's mouth: where a moved ball travels to.
    void set_headTube(platform::GameObject* head);
    int IDTube() const { return _idTube; }
    void set_IDTube(int id) { _idTube = id; }
    platform::Vec2 posHeadTube() const { return _posHeadTube; }
    const std::vector<platform::Handle<_Ball>>& listBall() const { return _listBall; }

    void Awake() override;
    void OnTap() override;

    void ClearListBall() { _listBall.clear(); }
    _StateTube GetStateTube() const;
    // The balls of listIndexBall become this tube's balls, placed on their rest heights.
    void SetListBall();
    int GetNumBallInTube() const { return static_cast<int>(_listBall.size()); }

private:
    void SetPosBall();
    void AddBall(_Ball& ball);
    void LiftTopBall();
    _Ball* TopBall() const;

    platform::Vec2 _posHeadTube;
    std::vector<float> _listValueYBallInTube;
    platform::Handle<platform::GameObject> _headTube;
    std::vector<platform::Handle<_Ball>> _listBall;
    int _idTube = 0;
};
