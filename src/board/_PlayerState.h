#pragma once
#include <functional>

#include "platform/di/Lazy.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace platform {
class Container;
}
class _BallFacade;
class _CreatorLevel;
class _DataInGame;
class _SoundInGame;
class _TubeFacade;
class _UiInGamePlay;
class _UndoInGamePlay;

// What the player has in hand: the lifted ball and the tube it came from (set and cleared
// together), the tube capacity of the current level and whether a popup owns the taps. It also
// builds the level the game opens on and the next level after a win; building a level clears
// the selection and the undo stack.
class _PlayerState : public platform::Component {
public:
    void Inject(platform::Container& container) override;
    void Awake() override;
    void Start() override;

    // -1 when no ball is lifted.
    int idTubeCurrentChoosing() const { return _idTubeCurrentChoosing; }
    _BallFacade* ballCurrentChoosing() const { return _ballCurrentChoosing.get(); }
    _TubeFacade* tubeCurrentChoosing() const { return _tubeCurrentChoosing.get(); }
    int numMaxBallInTube() const { return _numMaxBallInTube; }
    void set_numMaxBallInTube(int value) { _numMaxBallInTube = value; }
    // True while a popup or menu owns the taps: board taps are ignored.
    bool isClickUiInGame() const { return _isClickUiInGame; }
    void set_isClickUiInGame(bool value) {
        _isClickUiInGame = value;
        ++_numSetClickUiInGame;
    }
    // Counts the writes of the flag above: a step that set it can tell whether anyone has since.
    int numSetClickUiInGame() const { return _numSetClickUiInGame; }
    const std::function<void()>& actionCheckCompleteLevel() const { return _actionCheckCompleteLevel; }
    void set_actionCheckCompleteLevel(std::function<void()> action) { _actionCheckCompleteLevel = std::move(action); }
    const std::function<void()>& actionResetLevel() const { return _actionResetLevel; }
    void set_actionResetLevel(std::function<void()> action) { _actionResetLevel = std::move(action); }

    // Nothing lifted.
    void ResetStatePlayer();
    // The ChoosingBall sound, then the selection.
    void SetValueWhenChooseTube(_TubeFacade& tubeChoose, _BallFacade& ballChoose, int idTube);
    // A refused move: the ChoosingBall sound and the lifted ball drops back into its own tube's
    // next slot and rejoins its list; the selection is left for the caller to replace.
    void SetStatePlayerWhenChooseWrong();
    // With a ball lifted: drops it back into its own tube, clears the selection, true.
    bool DropBallWhenAddTube();
    // Builds the next level behind the level-complete popup.
    void ActionNextLevel();

private:
    void SetSelection(_TubeFacade* tube, _BallFacade* ball, int idTube);
    void DropBallChosenBackToItsTube();
    void CreateLevel();

    platform::Handle<_TubeFacade> _tubeCurrentChoosing;
    platform::Handle<platform::GameObject> _levelCurrent;
    platform::Lazy<_CreatorLevel> _creatorLevel;
    platform::Lazy<_DataInGame> _dataInGame;
    _UndoInGamePlay* _undoInGamePlay = nullptr;
    platform::Lazy<_UiInGamePlay> _uiInGamePlay;
    _SoundInGame* _soundInGame = nullptr;
    int _idTubeCurrentChoosing = -1;
    platform::Handle<_BallFacade> _ballCurrentChoosing;
    int _numMaxBallInTube = 0;
    bool _isClickUiInGame = false;
    int _numSetClickUiInGame = 0;
    std::function<void()> _actionCheckCompleteLevel;
    std::function<void()> _actionResetLevel;
};
