#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/di/Lazy.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/Task.h"
#include "presentation/_DataPosEffectCoin.h"
#include "presentation/_EffectCoin.h"

namespace platform {
class Container;
class Image;
class Label;
}  // namespace platform
class _AdsManager;
class _DataInGame;
class _FirebaseLogEvent;
class _LogicShowRate;
class _PlayerState;
class _PopupInGame;
class _SoundInGame;
class _UndoInGamePlay;

// The heads-up display of the play screen: the level caption, the coin counter, undo with its free
// undos and video icon, add tube, skip, replay, settings and shop. It turns button taps into the
// board's aids, paid for by rewarded videos and gated by an interstitial, reports them to
// analytics, plays the flying coins after a rewarding popup closed and counts the seconds spent on
// the play screen.
class _UiInGamePlay : public platform::Component {
public:
    static constexpr const char* _TEXT_LEVEL = "LEVEL<size=150%> ";

    // What the scene builds around the component.
    struct SceneObjects {
        platform::Label* textNumLevel = nullptr;
        platform::Label* textNumUndo = nullptr;
        platform::GameObject* videoUndo = nullptr;
        platform::Image* imageAddTube = nullptr;
        platform::GameObject* parentEffectCoins = nullptr;
        platform::GameObject* posCoin = nullptr;
        platform::Label* textNumCoin = nullptr;
    };
    // Designer data: one flying coin, the coin effect's points and timings, and the add-tube
    // button's sprites, [0] once used and [1] available.
    struct DesignerData {
        platform::Template prefabEffectCoin;
        _DataPosEffectCoin dataPosEffectCoinClone;
        std::array<std::string, 2> spritesImageBtnAddTube;
    };
    void SetSceneObjects(const SceneObjects& objects);
    void SetDesignerData(DesignerData data);

    void Inject(platform::Container& container) override;
    void Awake() override;
    void Update() override;

    // Shows the 0-based level number to the player as number + 1.
    void SetTextNumLevel(int numLevel);
    void OnClickBtnSettings();
    void OnClickBtnShop();
    void OnClickBtnUndo();
    void OnClickBtnAddTube();
    void OnClickBtnSkip();
    void OnClickBtnReplay();
    // After a level pick: the aids start again for the new level.
    void OnClickBtnChooseLevel();
    // Free undos back to the maximum.
    void ResetUndo();
    // After a rewarding popup closed: the rating offer when due, the coin flight, add tube again.
    void EffectCoin();
    void RunCountTimeViewScreenGamePlay();
    // Sets up the flying-coin effect for the canvas scale; returns at its first wait.
    platform::Task<> SetPosCoinsAgainFollowScaleCanvas(float valueScale);
    void NextLevel() {}
    void PreviosLevel() {}

    // True ends the play-screen time count at its next tick; every popup sets it as it opens.
    bool isNotViewScreenGamePlay() const { return _isNotViewScreenGamePlay; }
    void set_isNotViewScreenGamePlay(bool value) { _isNotViewScreenGamePlay = value; }
    bool isAddedTube() const { return _isAddedTube; }
    // True from a win (or a skip's reward) until the next level is set up: the aids ignore taps,
    // so a won level is neither ended twice nor changed behind its level-complete popup.
    bool isLevelWon() const { return _isLevelWon; }
    void set_isLevelWon(bool value) { _isLevelWon = value; }
    int timeViewGamePlay() const { return _timeViewGamePlay; }
    // The flying coins, once their set-up has finished.
    _EffectCoin* effectCoin() const { return _effectCoin.get(); }

    // The part of the screen (pixels, y down) the board may use: below the level caption and
    // above the aid buttons, across the whole width; the whole screen before the display is built.
    platform::Rect ScreenBandForBoard() const;

    const std::function<void()>& actionAddTube() const { return _actionAddTube; }
    void set_actionAddTube(std::function<void()> action) { _actionAddTube = std::move(action); }
    const std::function<void()>& actionDisableAllTubeAndBall() const { return _actionDisableAllTubeAndBall; }
    void set_actionDisableAllTubeAndBall(std::function<void()> action) {
        _actionDisableAllTubeAndBall = std::move(action);
    }
    const std::function<void()>& actionResizeCamWhenReplay() const { return _actionResizeCamWhenReplay; }
    void set_actionResizeCamWhenReplay(std::function<void()> action) { _actionResizeCamWhenReplay = std::move(action); }

    static constexpr float kWaitSkipSound = 0.1f;  // seconds from the skip reward to the completion sound
    static constexpr float kWaitSkipPopup = 0.2f;  // then seconds to the level-complete popup
    static constexpr int kWaitPosEndEffectCoin = 100;  // milliseconds for the layout to place the counter

private:
    void SetTextUndo();
    void ShowVideoUndo();
    void SetImageAddTube(bool available);
    // The aids act only on a level in play, and not while a popup or menu owns the taps.
    bool IsAidUsable() const;
    void ResetAidsForNewStart(bool resetLevel);
    void ActionReplayLevel();
    void ActionRePlayLevelWhenCloseInter();
    void ActionAddTube();
    void ActionSkipLevel();
    platform::Sequence WaitSkipLevel();
    platform::Sequence WaitCountTimeScreenView();
    platform::Task<platform::Vec2> GetPosEndEffectCoin();
    void SetPosCloneEffectCoin() {}
    // Guards a handler that runs later (an ad's callback) against this component going first.
    std::function<void()> Later(void (_UiInGamePlay::*method)());
    static void Invoke(const std::function<void()>& action);

    std::unique_ptr<_EffectCoin> _effectCoin;
    bool _isAddedTube = false;
    bool _isLevelWon = false;
    bool _isNotViewScreenGamePlay = false;
    int _timeViewGamePlay = 0;
    bool _isSetPosEffectCoin = false;
    SceneObjects _scene;
    DesignerData _designer;
    int _numCoinShown = -1;
    double _timeCoinsLand = 0;  // game time at which the last flight's coins reach the counter
    _PlayerState* _playerState = nullptr;
    _UndoInGamePlay* _undoInGamePlay = nullptr;
    _DataInGame* _dataInGame = nullptr;
    _PopupInGame* _popupInGame = nullptr;
    _LogicShowRate* _logicShowRate = nullptr;
    _SoundInGame* _soundInGame = nullptr;
    platform::Lazy<_AdsManager> _adsManager;
    _FirebaseLogEvent* _firebaseLogEvent = nullptr;
    std::string _sbdTextNumLevel;
    std::function<void()> _actionAddTube;
    std::function<void()> _actionDisableAllTubeAndBall;
    std::function<void()> _actionResizeCamWhenReplay;
};
