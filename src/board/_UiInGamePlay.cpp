/*
 * Runs the heads-up display of the play screen: the level caption, coin counter, undo count and
 * the buttons for popups, undo, extra tube, skip and replay. A tap on an aid first passes a shared
 * check, then acts at once or hands a callback to the ads manager, which performs the action
 * later. The board itself is changed through callbacks supplied from outside and through the
 * player and undo state. Inject has to run before Awake, which already reads the undo count,
 * starts the view timer and asks for the banner. The coin effect is built separately by a task, so
 * code that uses it has to cope with its absence.
 */
#include "board/_UiInGamePlay.h"

#include "board/_PlayerState.h"
#include "board/_UndoInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_LogicShowRate.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "popups/_PopupInGame.h"
#include "presentation/_SoundInGame.h"
#include "services/_AdsManager.h"
#include "services/_FirebaseLogEvent.h"

using Pos = _FirebaseLogEvent::PosImpressVideo;
using Reward = _FirebaseLogEvent::TypeReward;

namespace {
// These two index the designer's button sprites, so that array has to hold the used picture first
// and the available one second.
constexpr size_t kAddTubeUsed = 0;
constexpr size_t kAddTubeAvailable = 1;
constexpr size_t kCapacityTextLevel = 18;
}  // namespace

// Any of these objects may be null; each use checks its own pointer, and the matching part of the
// display is then skipped.
void _UiInGamePlay::SetSceneObjects(const SceneObjects& objects) { _scene = objects; }

void _UiInGamePlay::SetDesignerData(DesignerData data) { _designer = std::move(data); }

void _UiInGamePlay::Inject(platform::Container& container) {
    _playerState = &container.Resolve<_PlayerState>();
    _undoInGamePlay = &container.Resolve<_UndoInGamePlay>();
    _dataInGame = &container.Resolve<_DataInGame>();
    _popupInGame = &container.Resolve<_PopupInGame>();
    _logicShowRate = &container.Resolve<_LogicShowRate>();
    _soundInGame = &container.Resolve<_SoundInGame>();
    _adsManager = container.ResolveLazy<_AdsManager>();
    _firebaseLogEvent = &container.Resolve<_FirebaseLogEvent>();
}

void _UiInGamePlay::Awake() {
    // Assigning the prefix keeps the reserved buffer, so later captions that fit in it are rebuilt
    // without a new allocation.
    _sbdTextNumLevel.reserve(kCapacityTextLevel);
    _sbdTextNumLevel = _TEXT_LEVEL;
    const bool noFreeUndo = _dataInGame->numUndo() <= 0;
    if (_scene.videoUndo) _scene.videoUndo->SetActive(noFreeUndo);
    if (noFreeUndo) _firebaseLogEvent->LogEventAdVideoImpress(Pos::GamePlay, Reward::AddUndo);
    // The play screen has no popup kind of its own: it reports itself as ThanksRate ("gamePlay").
    _firebaseLogEvent->LogEventNameScreenView(_TypePopup::ThanksRate);
    SetTextUndo();
    RunCountTimeViewScreenGamePlay();
    _adsManager->ShowBanner();
}

// The coin counter follows the saved coins, whoever changed them.
void _UiInGamePlay::Update() {
    const int numCoin = _dataInGame->numCoin();
    if (numCoin == _numCoinShown || !_scene.textNumCoin) return;
    // Coins a popup grants are credited at once but shown when the flying coins reach the
    // counter: the counter holds its value while a popup is open and until the flight lands.
    if (_playerState->isClickUiInGame() || platform::Engine::Current().time().time() < _timeCoinsLand) return;
    // Recorded only when the text is really written. If the coins go from 100 to 150 behind an
    // open popup, this stays 100, the two numbers differ on every frame, and the first frame after
    // the hold ends shows 150.
    _numCoinShown = numCoin;
    _scene.textNumCoin->set_text(std::to_string(numCoin));
}

// Cuts the text back to its fixed prefix and appends the number, so captions never pile up. Level
// numbers count from zero inside the game and from one on screen: numLevel 0 is shown as 1.
void _UiInGamePlay::SetTextNumLevel(int numLevel) {
    _sbdTextNumLevel.resize(std::char_traits<char>::length(_TEXT_LEVEL));
    _sbdTextNumLevel += std::to_string(numLevel + 1);
    if (_scene.textNumLevel) _scene.textNumLevel->set_text(_sbdTextNumLevel);
}

void _UiInGamePlay::SetTextUndo() {
    if (_scene.textNumUndo) _scene.textNumUndo->set_text(std::to_string(_dataInGame->numUndo()));
}

void _UiInGamePlay::ShowVideoUndo() {
    if (_scene.videoUndo) _scene.videoUndo->SetActive(_dataInGame->numUndo() <= 0);
}

void _UiInGamePlay::SetImageAddTube(bool available) {
    if (_scene.imageAddTube)
        _scene.imageAddTube->set_sprite(_designer.spritesImageBtnAddTube[available ? kAddTubeAvailable : kAddTubeUsed]);
}

void _UiInGamePlay::OnClickBtnSettings() {
    _playerState->set_isClickUiInGame(true);
    _popupInGame->ShowPopupInGame(_TypePopup::Settings);
    // A kind not built yet opens nothing: the board must not stay blocked behind no popup.
    if (!_popupInGame->FindPopup(_TypePopup::Settings)) _playerState->set_isClickUiInGame(false);
}

void _UiInGamePlay::OnClickBtnShop() {
    // Blocks the board before the popup is asked for; as with the settings, the block is lifted
    // again if no shop popup exists afterwards.
    _playerState->set_isClickUiInGame(true);
    _popupInGame->ShowPopupInGame(_TypePopup::Shop);
    if (!_popupInGame->FindPopup(_TypePopup::Shop)) _playerState->set_isClickUiInGame(false);
}

// Wraps a method for a callback that may come long after the tap, for example when a video ends.
// It holds a handle instead of a bare pointer, so a call that arrives after this component is gone
// does nothing.
std::function<void()> _UiInGamePlay::Later(void (_UiInGamePlay::*method)()) {
    return [self = platform::Handle<_UiInGamePlay>(this), method] {
        if (_UiInGamePlay* alive = self.get()) (alive->*method)();
    };
}

// Calling an empty std::function throws, so an action nobody has set is skipped here.
void _UiInGamePlay::Invoke(const std::function<void()>& action) {
    if (action) action();
}

// The aids stop once the level is won or while a popup has the board blocked. Undo, add tube, skip
// and replay all ask this before doing anything.
bool _UiInGamePlay::IsAidUsable() const { return !_isLevelWon && !_playerState->isClickUiInGame(); }

void _UiInGamePlay::OnClickBtnUndo() {
    // Undo is refused while a ball is lifted.
    if (!IsAidUsable() || _playerState->ballCurrentChoosing()) return;
    const int numUndo = _dataInGame->numUndo();
    // Read before the undo runs, because taking back the last step empties the stack and the video
    // badge still has to be refreshed afterwards.
    const bool hasStep = _undoInGamePlay->IsUndo();
    if (numUndo <= 0) {
        const platform::Handle<_UiInGamePlay> self(this);
        _adsManager->ShowVideo([log = _firebaseLogEvent] { log->LogEventAdVideoShow(Pos::GamePlay, Reward::AddUndo); },
                               {},
                               [self, log = _firebaseLogEvent] {
                                   // The log is captured apart from the handle, so the reward is
                                   // reported even if this screen is gone by then.
                                   log->LogEventAdVideoReward(Pos::GamePlay, Reward::AddUndo);
                                   if (_UiInGamePlay* alive = self.get()) alive->ResetUndo();
                               });
    } else if (hasStep) {
        // A free undo is spent only on a move that was taken back.
        const size_t steps = _undoInGamePlay->numStepUndo();
        // The step count before and after tells whether the undo took effect. Going from 3 steps
        // to 2 costs one free undo; if the count stays at 3, nothing is charged.
        Invoke(_undoInGamePlay->doActionUndo());
        if (_undoInGamePlay->numStepUndo() < steps) _dataInGame->AddUndo(-1);
    }
    if (hasStep) ShowVideoUndo();
    if (_dataInGame->numUndo() == 0)
        _firebaseLogEvent->LogEventAdVideoImpress(Pos::GamePlay, Reward::AddUndo);
    SetTextUndo();
}

void _UiInGamePlay::OnClickBtnAddTube() {
    if (!IsAidUsable() || _isAddedTube) return;
    _adsManager->ShowVideo([log = _firebaseLogEvent] { log->LogEventAdVideoShow(Pos::GamePlay, Reward::AddTube); }, {},
                           Later(&_UiInGamePlay::ActionAddTube));
}

// Runs from the video's callback, not from the tap. The flag set here refuses further taps until a
// replay, a level pick or the coin effect offers the tube again.
void _UiInGamePlay::ActionAddTube() {
    Invoke(_actionAddTube);
    SetImageAddTube(false);
    _isAddedTube = true;
    _firebaseLogEvent->LogEventAdVideoReward(Pos::GamePlay, Reward::AddTube);
}

void _UiInGamePlay::OnClickBtnSkip() {
    if (!IsAidUsable()) return;
    _adsManager->ShowVideo(Later(&_UiInGamePlay::ActionSkipLevel));
}

void _UiInGamePlay::ActionSkipLevel() {
    if (_isLevelWon) return;  // the level was won while the video played
    // Set before the sequence starts, so the other aids are already refused during its waits and a
    // second skip callback returns above.
    _isLevelWon = true;
    platform::RunSequence(WaitSkipLevel());
}

platform::Sequence _UiInGamePlay::WaitSkipLevel() {
    _firebaseLogEvent->LogEventCampaignCompleteLevel();
    _firebaseLogEvent->LogEventLevelEnd();
    _firebaseLogEvent->LogEventLevelPlayTime();
    co_await platform::WaitForSeconds(kWaitSkipSound);
    _soundInGame->PlaySound(_TypeSound::CompleteLevel);
    co_await platform::WaitForSeconds(kWaitSkipPopup);
    _firebaseLogEvent->set_posShowInter(_FirebaseLogEvent::PosShowInter::CompleteLevel);
    _popupInGame->ShowPopupInGame(_TypePopup::LevelComplete);
    _playerState->DropBallWhenAddTube();
    Invoke(_actionDisableAllTubeAndBall);
}

void _UiInGamePlay::OnClickBtnReplay() {
    if (!IsAidUsable()) return;
    _firebaseLogEvent->set_posShowInter(_FirebaseLogEvent::PosShowInter::RePlay);
    _firebaseLogEvent->LogEventAdVideoImpress(Pos::GamePlay, Reward::AddTube);
    // Both callbacks carry out the full replay; the first also reports a level start and the
    // interstitial shown.
    _adsManager->ShowInter(Later(&_UiInGamePlay::ActionRePlayLevelWhenCloseInter),
                           Later(&_UiInGamePlay::ActionReplayLevel));
}

// The steps a replay and a level pick share: a fresh undo stack, the level's balls back where they
// started (a replay only), nothing lifted, every free undo back and the extra tube on offer again.
void _UiInGamePlay::ResetAidsForNewStart(bool resetLevel) {
    _undoInGamePlay->ResetDataUndo();
    if (resetLevel) Invoke(_playerState->actionResetLevel());
    _playerState->ResetStatePlayer();
    ResetUndo();
    SetImageAddTube(true);
    _isAddedTube = false;
}

void _UiInGamePlay::ActionReplayLevel() {
    ResetAidsForNewStart(true);
    _firebaseLogEvent->AddPlayTimeALevel();
    Invoke(_actionResizeCamWhenReplay);
}

// The interstitial may have shown over a different window shape, so the camera is refitted too.
void _UiInGamePlay::ActionRePlayLevelWhenCloseInter() {
    ResetAidsForNewStart(true);
    _firebaseLogEvent->LogEventLevelStart();
    _firebaseLogEvent->AddPlayTimeALevel();
    _firebaseLogEvent->LogEventAdInterShow(_FirebaseLogEvent::PosShowInter::RePlay);
    Invoke(_actionResizeCamWhenReplay);
}

void _UiInGamePlay::OnClickBtnChooseLevel() { ResetAidsForNewStart(false); }

// Serves both the video reward and a new start. The badge is hidden without looking at the count,
// since the free undos have just been restored.
void _UiInGamePlay::ResetUndo() {
    _dataInGame->ResetNumUndo();
    if (_scene.videoUndo) _scene.videoUndo->SetActive(false);
    SetTextUndo();
}

void _UiInGamePlay::EffectCoin() {
    if (_logicShowRate->IsShowPopupRateWhenCompleteLevel()) {
        _firebaseLogEvent->LogEventRateShow(_FirebaseLogEvent::PosShowRate::GamePlay);
        _popupInGame->ShowPopupInGame(_TypePopup::Rate);
    }
    if (_effectCoin) {
        _effectCoin->DoEffectCoins();
        // Update holds the coin counter until this moment: a flight of 1.5 seconds started at time
        // 12 keeps the old number until 13.5. Without an effect no new hold is set.
        _timeCoinsLand = platform::Engine::Current().time().time() + _effectCoin->SecondsUntilLanded();
    }
    SetImageAddTube(true);
    _isAddedTube = false;
}

void _UiInGamePlay::RunCountTimeViewScreenGamePlay() {
    _timeViewGamePlay = 0;
    // Has to be cleared before the sequence starts: a flag left set would end the loop at once and
    // report zero seconds.
    _isNotViewScreenGamePlay = false;
    platform::RunSequence(WaitCountTimeScreenView());
}

platform::Sequence _UiInGamePlay::WaitCountTimeScreenView() {
    // The flag is looked at only between waits, so time is counted in whole seconds. If it is set
    // 3.4 seconds in, the running wait still finishes and 4 is reported.
    while (!_isNotViewScreenGamePlay) {
        co_await platform::WaitForSeconds(1);
        ++_timeViewGamePlay;
    }
    _firebaseLogEvent->LogEventScreenViewTime(_TypePopup::ThanksRate, _timeViewGamePlay);
}

platform::Task<> _UiInGamePlay::SetPosCoinsAgainFollowScaleCanvas(float valueScale) {
    // The points are scaled in place, so this may happen only once: applying 0.5 twice would leave
    // them at a quarter. A later call ignores its scale but measures the counter again and
    // rebuilds the effect.
    if (!_isSetPosEffectCoin) {
        _isSetPosEffectCoin = true;
        for (platform::Vec2& point : _designer.dataPosEffectCoinClone.posEffectCoins) point = point * valueScale;
    }
    const platform::Vec2 posEnd = co_await GetPosEndEffectCoin();
    if (!_scene.parentEffectCoins) co_return;
    _effectCoin = std::make_unique<_EffectCoin>(_designer.prefabEffectCoin, _designer.dataPosEffectCoinClone, posEnd,
                                                *_scene.parentEffectCoins);
}

// Where the coin counter stands once the canvas has laid it out: a probe placed on it, read after
// the layout had its frames, in the UI space the coins fly in.
platform::Task<platform::Vec2> _UiInGamePlay::GetPosEndEffectCoin() {
    if (!_scene.posCoin) co_return platform::Vec2{};
    platform::GameObject* probe = scene().CreateObject("PosEndEffectCoin", _scene.posCoin);
    probe->AddComponent<platform::RectTransform>();
    const platform::Handle<platform::GameObject> handle(probe);
    co_await platform::Delay(kWaitPosEndEffectCoin);
    platform::GameObject* placed = handle.get();
    // The probe may have been destroyed during the delay, which is why it is looked up again
    // through its handle; the target then falls back to the origin.
    if (!placed) co_return platform::Vec2{};
    const platform::Vec2 posEnd = placed->transform().position().xy();
    scene().Destroy(placed);
    co_return posEnd;
}

// Returns the free strip between caption and aid buttons in screen pixels, with y growing
// downwards. A caption at y 100 with height 80 and buttons starting at 1600 give a strip from 180
// that is 1420 high. If either is missing, the strip runs to that edge of the screen.
platform::Rect _UiInGamePlay::ScreenBandForBoard() const {
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    float top = 0, bottom = height;
    if (_scene.textNumLevel)
        if (const auto* caption = _scene.textNumLevel->GetComponent<platform::RectTransform>()) {
            const platform::Rect rect = caption->ScreenRect();
            top = rect.y + rect.height;
        }
    // The aid buttons stand in one row; the add-tube button's top is the row's top.
    if (_scene.imageAddTube)
        if (const auto* aid = _scene.imageAddTube->GetComponent<platform::RectTransform>()) bottom = aid->ScreenRect().y;
    return {0, top, width, bottom - top};
}
