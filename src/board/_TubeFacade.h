#pragma once
#include <vector>

#include "board/_StateChooseTube.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/tasks/Sequence.h"

namespace platform {
class Container;
}
class _BallFacade;
class _EffectTube;
class _PlayerState;
class _SettingsGamePlay;
class _SoundInGame;
class _TubeSettingsParam;
class _UndoInGamePlay;
class _VibratorInGame;

// The component on every tube. It keeps the tube's logical ball list (bottom first), the slots
// its balls stand in, and the tap rules: lift the top ball, drop it back, move it onto another
// tube or refuse the move. Taps change the lists and the selection at once; the balls' tweens
// catch up on the frame loop.
//
// The template's shape: its first child is the body with the sprite renderer, the body's
// second child is the bottom marker above which slot 0 lies; a marker at the mouth (set with
// set_headTube); parentListBall holds the balls the level gave the tube.
class _TubeFacade : public platform::Component {
public:
    // Parent of the balls the level gave this tube; balls never change parent, so it always
    // holds the tube's starting balls.
    platform::Handle<platform::GameObject> parentListBall;

    void Inject(platform::Container& container) override;
    void Awake() override;
    void Start() override;

    // The marker at the tube's mouth.
    void set_headTube(platform::GameObject* headTube) { _headTube = headTube; }
    platform::Vec3 posHeadTube() const;
    platform::SpriteRenderer* spriteTube() const { return _spriteTube.get(); }
    const std::vector<platform::Handle<_BallFacade>>& listBallCurrentTube() const { return _listBallCurrentTube; }
    void set_listBallCurrentTube(std::vector<platform::Handle<_BallFacade>> balls) {
        _listBallCurrentTube = std::move(balls);
    }
    const std::vector<platform::Vec2>& listPosBall() const { return _listPosBall; }
    // The number of slots; setting it recomputes them, so a tube has its slots from the start.
    int maxNumBallInTube() const { return _maxNumBallInTube; }
    void set_maxNumBallInTube(int value);
    int idTube() const { return _idTube; }
    void set_idTube(int value) { _idTube = value; }

    // A tap on the tube's collider.
    void DoActionTubeWhenUserOnClick();
    // Empty: CantChoose; fewer balls than the level's capacity, or mixed colours: Choose;
    // otherwise Complete.
    _StateChooseTube GetStateTube() const;
    // The slot a new top ball goes to: slot[count]. A tube without room gets the point one slot
    // spacing further up instead, so nothing is read past the slot list.
    platform::Vec2 GetPosBallLast() const;
    void AddBallToListBallCurrent(_BallFacade& ball);

    // Recomputes the slots from the bottom marker: one per unit of maxNumBallInTube.
    void SetListPosBall();
    // Where slot `index` stands above a bottom marker at `bottom` facing `up`.
    static platform::Vec3 SlotPosition(const platform::Vec3& bottom, const platform::Vec3& up,
                                       const _TubeSettingsParam& param, float index);
    // The list becomes the active balls under parentListBall in hierarchy order; slots are
    // computed and ball i is put on slot i.
    void SetListBallCurrent();
    // Level reset: the list becomes listBall, put on its slots.
    void SetPosBallInListBallWhenResetLevel(const std::vector<_BallFacade*>& listBall);
    // After the extra tube was added: slots recomputed, balls put on them at z 0.
    void SetPosBallInTubeWhenAddTube();
    // Hides the balls of the list (and the ball lifted from this tube), then the tube.
    void DisableTubeAndBall();

private:
    const _TubeSettingsParam& TubeParam() const;
    platform::GameObject* FindBottom() const;
    void SetPosBallWithRadiusBall(bool keepMovingBalls = false);
    void SetPosBallInTube();
    bool CanTakeBall(const _BallFacade& ball) const;
    void SetStatePlayerWhenStartChooseTube();
    void SetStatePlayerWhenChooseAgainTube();
    void MoveBallChosenHere();
    platform::Sequence WaitPlaySoundTubeFull();

    platform::Handle<platform::GameObject> _headTube;
    platform::Handle<platform::SpriteRenderer> _spriteTube;
    std::vector<platform::Handle<_BallFacade>> _listBallCurrentTube;
    platform::Handle<platform::GameObject> _bottom;
    std::vector<platform::Vec2> _listPosBall;
    int _maxNumBallInTube = 0;
    _PlayerState* _playerState = nullptr;
    _SettingsGamePlay* _settingsGamePlay = nullptr;
    _UndoInGamePlay* _undoInGamePlay = nullptr;
    _SoundInGame* _soundInGame = nullptr;
    _VibratorInGame* _vibratorInGame = nullptr;
    _EffectTube* _effectTube = nullptr;
    int _idTube = 0;
};
