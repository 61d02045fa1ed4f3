#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "platform/tasks/Task.h"

namespace platform {
class Container;
class GameObject;
}
class _BallFacade;
class _CreatorTube;
class _DataInGame;
class _FirebaseLogEvent;
class _MainCameraInGame;
class _PlayerState;
class _PopupInGame;
class _SoundInGame;
class _ThemeInGame;
class _TubeFacade;
class _UiInGamePlay;
class _UndoInGamePlay;
struct _ThemeBall;

// The level controller on the root of every level. When it starts it hands its handlers to the
// services around it, logs the level start and sets the level up: tubes collected and numbered,
// balls numbered, themes applied, tubes laid out in rows, slots recomputed and the camera fitted.
// Then it serves the board: re-skins, the extra tube, reset to the start, hiding the level, the
// win check with the level end, and the undo replay.
//
// Handlers given to longer-lived services hold the controller by handle, so once it is destroyed
// they do nothing; its tasks and timed sequences end with it. A level is won once per attempt:
// a reset arms the win check again.
class _Level : public platform::Component {
public:
    void Inject(platform::Container& container) override;
    void Start() override;

    // The set-up; it runs once per controller, whoever starts it first.
    platform::Task<> WaitChangeTheme();
    platform::Task<> ChangeThemeWhenNextLevel() { return WaitChangeTheme(); }

    void ChangeThemeBall(const _ThemeBall& themeBall);
    void ChangeThemeTube(const platform::Sprite& spriteTube);
    // Before a tutorial level is destroyed: the theme handlers no longer name it.
    void ResetActionChangThemeWhenCreateLevelTut();

    // The extra tube, once per attempt (shown again after a reset).
    platform::Task<> CreateTubeWhenPlayerClickAddTube();
    // Back to the starting arrangement; the extra tube is hidden and kept.
    void ResetLevel();
    // Hides every tube and every ball in a tube's list.
    void DisableAllTubeAndBall();
    void ResizeCam();
    void SetAllPosTube();

    // The win check after a tube became complete: every tube empty or complete ends the level.
    void CheckCompleteLevel();
    // Replays the latest move backwards; nothing with no move or with a ball lifted.
    void DoUndo();
    // The same over given lists: the ball rises at the tube it is in, travels to the one it came
    // from and lands on its next slot, while the lists change at once.
    static void ReplayUndo(_UndoInGamePlay& undo, _PlayerState& playerState, const std::vector<_BallFacade*>& balls,
                           const std::vector<_TubeFacade*>& tubes);
    // The tube whose idTube is indexInDataUndo; throws "error get tube" when there is none.
    _TubeFacade& GetTubeWhenHaveTubeAdd(int indexInDataUndo) const;
    // Opens the level-complete popup and hides the level behind it.
    void ShowPopupCompleteLevel();
    void ShowPopupWhenCompleteLevelWhenCloseInter();

    // The level design tool's setters.
    void SetNumMaxBallInTube(int num);
    void SetNumLevelWhenDesign(int) {}

    const std::vector<_TubeFacade*>& listTubeInLevel() const { return _listTubeInLevel; }
    const std::vector<_BallFacade*>& listBallInLevel() const { return _listBallInLevel; }
    platform::GameObject* tubeAdd() const { return _tubeAdd.get(); }
    bool isLevelWon() const { return _isLevelWon; }
    // The set-up has laid the tubes out and fitted the camera: tube mouths stand where they show.
    bool isSetUp() const { return _isSetUp; }

private:
    static _TubeFacade& TubeWithId(const std::vector<_TubeFacade*>& tubes, int idTube);
    platform::Task<bool> SetListTubeInLevel();
    platform::Task<> AddTubeAfterDrop();
    void FillCallbacks();
    platform::Rect BoardBoundsWithLiftedBall() const;
    bool IsEveryTubeDone() const;
    platform::Sequence WaitPlaySoundAndShowPopupComplete();
    // Shows the hidden extra tube again, empty, in the list.
    void ShowTubeAddAgain(_TubeFacade& tubeAdd);
    void SetSpriteTubeAdd(_TubeFacade& tubeAdd) const;

    std::vector<_TubeFacade*> _listTubeInLevel;
    std::vector<_BallFacade*> _listBallInLevel;
    platform::Handle<platform::GameObject> _tubeAdd;
    int _indexTubeAddInList = 0;
    bool _setUpStarted = false;
    bool _isAddingTube = false;
    bool _isSetUp = false;
    bool _isLevelWon = false;
    platform::SequenceHandle _sequenceLevelEnd;

    _PlayerState* _playerState = nullptr;
    _UndoInGamePlay* _undoInGamePlay = nullptr;
    _PopupInGame* _popupInGame = nullptr;
    _ThemeInGame* _themeInGame = nullptr;
    _CreatorTube* _creatorTube = nullptr;
    _UiInGamePlay* _uiInGamePlay = nullptr;
    _MainCameraInGame* _mainCameraInGame = nullptr;
    _DataInGame* _dataInGame = nullptr;
    _SoundInGame* _soundInGame = nullptr;
    _FirebaseLogEvent* _firebaseLogEvent = nullptr;
};
