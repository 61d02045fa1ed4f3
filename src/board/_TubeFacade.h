#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class _BallFacade;

// The component on every tube: its number in the level, its capacity, the holder of the balls
// the level gave it and its logical ball list, bottom first. Only what level building and the
// layout use is here; the tap rules come with the board's own tube component.
class _TubeFacade : public platform::Component {
public:
    // Parent of the balls the level gave this tube; balls never change parent afterwards.
    platform::Handle<platform::GameObject> parentListBall;

    int maxNumBallInTube() const { return _maxNumBallInTube; }
    void set_maxNumBallInTube(int value) { _maxNumBallInTube = value; }
    int idTube() const { return _idTube; }
    void set_idTube(int value) { _idTube = value; }

    // The marker at the tube's mouth.
    void set_headTube(platform::GameObject* headTube) { _headTube = headTube; }
    platform::Vec3 posHeadTube() const { return _headTube ? _headTube->transform().position() : transform().position(); }
    const std::vector<platform::Handle<_BallFacade>>& listBallCurrentTube() const { return _listBallCurrentTube; }
    void set_listBallCurrentTube(std::vector<platform::Handle<_BallFacade>> balls) {
        _listBallCurrentTube = std::move(balls);
    }
    const std::vector<platform::Vec2>& listPosBall() const { return _listPosBall; }

    // The ball list becomes the active balls under parentListBall in hierarchy order; the slots
    // are computed and ball i is put on slot i.
    void SetListBallCurrent();
    // One slot per unit of capacity above the bottom marker, slot 0 lowest.
    void SetListPosBall();

    // Puts the listed balls (a tutorial template lists them) on their slots.
    void Start() override;

private:
    platform::GameObject* Bottom() const;
    void PlaceBalls();

    platform::Handle<platform::GameObject> _headTube;
    std::vector<platform::Handle<_BallFacade>> _listBallCurrentTube;
    std::vector<platform::Vec2> _listPosBall;
    int _maxNumBallInTube = 0;
    int _idTube = 0;
};
