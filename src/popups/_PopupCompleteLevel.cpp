/*
 * Runs the time between a won level and the next one. OnEnable starts WaitCompleteShowPopup, which
 * waits out the opening, saves the raised level with its coins and then hands over to
 * DoProcessingGift; that fills the gift bar, builds the next level and either shows the next
 * button or opens the box. WaitOpenFreeGift leaves the drawn gift in _typeGift and _valueGift,
 * which GrantGift and UseGift read later. _isClickClosePopup is the latch that lets one opening be
 * left once. The instance is reused, so closing puts back what an opening changed.
 */
#include "popups/_PopupCompleteLevel.h"

#include <exception>
#include <string>

#include "board/_PlayerState.h"
#include "board/_Tutorial.h"
#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "presentation/_CanvasInGame.h"
#include "presentation/_SoundInGame.h"
#include "services/_AdsManager.h"
#include "services/_FirebaseLogEvent.h"

namespace {
using Pos = _FirebaseLogEvent::PosImpressVideo;
using Reward = _FirebaseLogEvent::TypeReward;

constexpr platform::Vec2 kSizeStepTextLevel{150, 0};
// Compared with the stored level, which starts one below the number on screen: stored 2 is shown
// as level 3 and still counts, stored 3 does not.
constexpr int kLastLevelTutorial = 2;

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// A GameObject pointer matches both overloads exactly and the plain function wins over a template,
// so this one serves components and switches the object they sit on.
template <class T>
void SetActive(T* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

Reward RewardOf(_TypeGift type) {
    switch (type) {
        case _TypeGift::Ball: return Reward::Ball;
        case _TypeGift::Theme: return Reward::BackGround;
        case _TypeGift::Tube: return Reward::Tube;
        default: return Reward::Coin;
    }
}
}  // namespace

// Copies plain pointers, so the popup does not own these parts. Awake hands them to the helpers,
// so they must be set before it runs.
void _PopupCompleteLevel::SetTemplateParts(const _PopupCompleteLevelParts& parts) { _parts = parts; }

void _PopupCompleteLevel::SetDesignerAssets(const _DataPopupCompleteLevel& dataPopupCompleteLevel,
                                           const _DataConfigRandomGiftCoinReceived& dataConfigRandomGiftCoinReceived,
                                           platform::Sprite spritePackCoin) {
    _dataPopupCompleteLevel = dataPopupCompleteLevel;
    _dataConfigRandomGiftCoinReceived = dataConfigRandomGiftCoinReceived;
    _spritePackCoin = std::move(spritePackCoin);
}

void _PopupCompleteLevel::Inject(platform::Container& container) {
    _BasePopup::Inject(container);
    _themeInGame = &container.Resolve<_ThemeInGame>();
    _canvasInGame = &container.Resolve<_CanvasInGame>();
    _soundInGame = &container.Resolve<_SoundInGame>();
    // Lazy: the ads manager is used when a button asks for an advert, not while the popup is being
    // set up.
    _adsManager = container.ResolveLazy<_AdsManager>();
}

// Needs Inject and both setters to have run, because the helpers are built from the injected
// services, the parts and the designer data.
void _PopupCompleteLevel::Awake() {
    _BasePopup::Awake();
    _formatTextLevel = std::make_unique<_FormatTextLevel>(kSizeStepTextLevel, *_dataInGame);
    _animGift = std::make_unique<_AnimGiftPopupCompleteLevel>(_parts.giftAnimSkeleton, _parts.textNothing);
    platform::GameObject* levelGroup = _parts.textLevel ? _parts.textLevel->gameObject().parent() : nullptr;
    _logicProcessingGift =
        std::make_unique<_LogicProcessingGift>(*_dataInGame, _dataPopupCompleteLevel, _parts.textProcessGift,
                                               _parts.imageBoxProcessing, _parts.textAwesome, levelGroup, *_soundInGame);
    if (_parts.textPlusCoin) _parts.textPlusCoin->set_text(std::to_string(_dataPopupCompleteLevel.numPlusCoinComplete));
    _randomReceiveGift = std::make_unique<_RandomReceiveGift>(_parts.imageGift, _dataConfigRandomGiftCoinReceived,
                                                              _parts.textPlusCoin, *_themeInGame, *_dataInGame,
                                                              _spritePackCoin, _dataPopupCompleteLevel);
    _stateBtnFreeGift = std::make_unique<_StateBtnFreeGift>(_parts.btnFreeGift);
    SetActive(_parts.btnFreeGift, false);
    SetActive(_parts.giftAnimSkeleton, false);
    // A stored bar that is already full, as when the game ended with the gift still on offer, is
    // reset here. It has to follow the creation of _logicProcessingGift, which it calls.
    ResetDataGift();
}

void _PopupCompleteLevel::Start() {
    auto* awesome = _parts.textAwesome ? _parts.textAwesome->GetComponent<platform::RectTransform>() : nullptr;
    auto* btnFreeGift = _parts.btnFreeGift ? _parts.btnFreeGift->GetComponent<platform::RectTransform>() : nullptr;
    // The gift step uses this object without a null check, so Start must have run before the
    // opening wait is over. Closing does check it.
    _animPopupCompleteLevel = std::make_unique<_AnimPopupCompleteLevel>(
        _parts.parentLevel, awesome, _parts.imageBannerTop, _parts.imageBannerCoin, _parts.infoCoin, btnFreeGift,
        _parts.btnNextLevel, _canvasInGame->widthCanvas());
}

void _PopupCompleteLevel::OnEnable() {
    // Written on each opening because a coin gift may have counted the label up last time.
    if (_parts.textPlusCoin) _parts.textPlusCoin->set_text(std::to_string(LevelCoins()));
    // Without this, a reused popup would still carry the latch of its last closing and ignore the
    // next button.
    _isClickClosePopup = false;
    _BasePopup::OnEnable();
    platform::RunSequence(WaitCompleteShowPopup());
    // Sees the level just won, since the raise waits until the opening time has passed.
    ActionInTutorial();
    SetActive(_parts.textNothing, false);
}

std::int32_t _PopupCompleteLevel::LevelCoins() const {
    return _dataPopupCompleteLevel.LevelCoins(_dataInGame->numCurrentLevel(), _dataInGame->numMaxLevelReach());
}

// The order matters: the label shows the stored level plus one, so it is written before the raise;
// afterwards it would be one too high.
platform::Sequence _PopupCompleteLevel::WaitCompleteShowPopup() {
    SetTextLevel();
    // Each one-second loop adds 90 degrees to the last (90, 180, 270), and with linear easing the
    // turn looks steady. The loop count of -1 has no end, so DisablePopup has to kill it.
    if (_parts.haloRotate)
        platform::Engine::Current()
            .tweens()
            .Rotate(_parts.haloRotate->transform(), kHaloDegreesPerSecond, 1)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Incremental);
    co_await platform::WaitForSeconds(_dataInGame->dataInitGame().duraitonTimeOpenAndClosePopup);
    RaiseLevelWithCoins();
    // Not awaited: the undo reset follows without waiting for the bar or the box.
    DoProcessingGift();
    _uiInGamePlay->ResetUndo();
}

// The coins are those the next button stands for once the level is raised; saving both at once
// means a game ended at any moment from here on keeps the raised level with its coins, and the
// next button, even after a restart, never credits them again.
void _PopupCompleteLevel::RaiseLevelWithCoins() {
    const std::int32_t level = _dataInGame->numCurrentLevel() + 1;
    // The highest level moves only when the player is at the front. Stored 9 with a maximum of 9
    // gives 10 and 10; replaying stored 4 with a maximum of 9 gives 5 and 9.
    const std::int32_t maxReach = std::max(_dataInGame->numMaxLevelReach(), level);
    // The new maximum is passed in because the stored one still dates from before the raise.
    _dataInGame->set_numCurrentLevelAndAddCoin(level, _dataPopupCompleteLevel.LevelCoins(level, maxReach));
}

void _PopupCompleteLevel::SetTextLevel() {
    if (!_parts.textLevel) return;
    // Stored 4 is shown as "5". Widening to 64 bits first keeps the addition from overflowing at
    // the largest 32-bit level.
    _parts.textLevel->set_text(std::to_string(std::int64_t{_dataInGame->numCurrentLevel()} + 1));
    auto* textRect = _parts.textLevel->GetComponent<platform::RectTransform>();
    if (_parts.parentTextLevel && textRect) _formatTextLevel->ResizeTextLevel(*_parts.parentTextLevel, *textRect, 0);
}

void _PopupCompleteLevel::ActionInTutorial() {
    const std::int32_t level = _dataInGame->numCurrentLevel();
    _Tutorial* tutorial = _Tutorial::instance();
    if (level > kLastLevelTutorial || !tutorial || !_parts.textLevel) return;
    platform::GameObject* group = _parts.textLevel->gameObject().parent();
    // The title is the first child of the group that holds the level number; without a group or
    // children the title is left alone.
    platform::Label* title =
        group && group->childCount() > 0 ? group->GetChild(0)->GetComponent<platform::Label>() : nullptr;
    // Read before RunNextActionTut, which may move the stage on, so the End check below judges the
    // stage in which the popup opened.
    const LevelTut stage = tutorial->levelTut();
    // The first stage shows a title without a number and returns before the tutorial is advanced.
    if (stage == LevelTut::Begin) {
        _parts.textLevel->gameObject().SetActive(false);
        if (title) title->set_text(kTitleBrilliant);
        return;
    }
    // Brings back the number that the Begin stage hid.
    _parts.textLevel->gameObject().SetActive(true);
    if (title) title->set_text(kTitleLevelComplete);
    tutorial->RunNextActionTut();
    if (stage == LevelTut::End) _dataInGame->set_isTutorial(false);
}

// Reached from the next button and from UseGift. Both callbacks go on to ActionWhenClickNextLevel;
// the first also logs the interstitial. They hold a handle instead of this, so a popup destroyed
// while the advert is up is skipped.
void _PopupCompleteLevel::OnClickBtnNextLevel() {
    if (_isClickClosePopup) return;
    _isClickClosePopup = true;
    const platform::Handle<_PopupCompleteLevel> self(this);
    _adsManager->ShowInter(
        [self] {
            if (_PopupCompleteLevel* popup = self.get()) popup->ActionWhenCloseInter();
        },
        [self] {
            if (_PopupCompleteLevel* popup = self.get()) popup->ActionWhenClickNextLevel();
        });
}

// The level's coins were credited with the level raise; the event still reports the full value.
void _PopupCompleteLevel::ActionWhenClickNextLevel() {
    _firebaseLogEvent->LogEventLevelStart();
    _firebaseLogEvent->LogEventEconomyEarn(_FirebaseLogEvent::PosEarnCoin::LevelComplete,
                                           _dataPopupCompleteLevel.numPlusCoinComplete);
    DoScaleDown();
}

void _PopupCompleteLevel::ActionWhenCloseInter() {
    ActionWhenClickNextLevel();
    _firebaseLogEvent->LogEventAdInterShow(_FirebaseLogEvent::PosShowInter::CompleteLevel);
}

// Clean-up for the next opening of the same instance: a full bar is emptied and the animated parts
// return to their start positions.
void _PopupCompleteLevel::ActionWhenDisablePopup() {
    _BasePopup::ActionWhenDisablePopup();
    _uiInGamePlay->RunCountTimeViewScreenGamePlay();
    DisablePopup();
    ResetDataGift();
    _uiInGamePlay->EffectCoin();
    if (_animPopupCompleteLevel) _animPopupCompleteLevel->SetPosStartForGameObject();
    // _typeGift still names the last gift here. The coin gift's "+" label would otherwise stay on
    // and show with a later gift of another kind.
    if (_typeGift == _TypeGift::Coin && _parts.imageGift && _parts.imageGift->gameObject().childCount() > 0)
        _parts.imageGift->gameObject().GetChild(0)->SetActive(false);
}

void _PopupCompleteLevel::DisablePopup() {
    if (_parts.haloRotate) {
        // Killed before the angle is cleared, since a running tween would turn the halo again. The
        // next opening then starts from zero.
        platform::Engine::Current().tweens().Kill(_parts.haloRotate->transform(), false);
        _parts.haloRotate->transform().set_localEulerAngles(platform::Vec3());
    }
    // The level was raised while the popup was open, so this is already the number of the level
    // about to be played.
    _uiInGamePlay->SetTextNumLevel(_dataInGame->numCurrentLevel());
}

// Waits for the bar, builds the next level whether or not the bar is full, then takes one of two
// ways: the box, or the next button without a gift.
platform::Task<> _PopupCompleteLevel::DoProcessingGift() {
    const bool full = co_await _logicProcessingGift->IsReceiveGift();
    BuildNextLevel();
    co_await platform::Delay(kDelayAfterNextLevelMs);
    if (full) {
        _firebaseLogEvent->LogEventAdVideoImpress(Pos::OpenGift, Reward::OpenGift);
        // Not awaited, so the gift button is switched on below while the box is still opening.
        OpenBoxGift();
    } else {
        _animPopupCompleteLevel->RunAnimShowObject(false);
    }
    SetActiveBtnGiftAndBottomSpace(full);
}

// A level that cannot be built must not leave the popup without its buttons.
void _PopupCompleteLevel::BuildNextLevel() {
    try {
        _playerState->ActionNextLevel();
    } catch (const std::exception& e) {
        platform::Log::Error(platform::Cat("level complete: the next level could not be built: ", e.what()));
    }
}

void _PopupCompleteLevel::SetActiveBtnGiftAndBottomSpace(bool isActiveGift) {
    SetActive(_parts.btnFreeGift, isActiveGift);
    if (isActiveGift) _logicProcessingGift->DoActionWhenWaitOnClickFreeGift();
}

platform::Task<> _PopupCompleteLevel::OpenBoxGift() {
    _soundInGame->PlaySound(_TypeSound::OpenRewardGift);
    _animPopupCompleteLevel->RunAnimObjectOutCanvas();
    bool isGift = true;
    try {
        // Assigned only when the draw succeeds. After an exception the value of an earlier gift
        // remains, so the button that could grant it has to go.
        _valueGift = co_await WaitOpenFreeGift();
    } catch (const std::exception& e) {
        // The gift is lost; the next button still comes.
        platform::Log::Error(platform::Cat("level complete: the gift could not be drawn: ", e.what()));
        isGift = false;
    }
    // Undoes SetActiveBtnGiftAndBottomSpace, which DoProcessingGift called without waiting for the
    // draw.
    if (!isGift) SetActive(_parts.btnFreeGift, false);
    _animPopupCompleteLevel->RunAnimShowObject(isGift);
}

platform::Task<std::int32_t> _PopupCompleteLevel::WaitOpenFreeGift() {
    _animGift->RunAnimOpenGift();
    co_await platform::Delay(kDelayShowGiftMs);
    // A first ball gift that is due takes precedence over the random draw.
    const _TypeGift kind =
        _randomReceiveGift->_giftBall.IsFirstGiftBall8Due() ? _TypeGift::Ball : _randomReceiveGift->RandomTypeGit();
    _typeGift = kind;
    if (kind == _TypeGift::Coin) _animPopupCompleteLevel->ControlAnimCoinPlus();
    _stateBtnFreeGift->SetActiveStateVideo(true);
    const _GiftReceived gift = co_await _randomReceiveGift->ShowGift(kind);
    // What ShowGift returns counts, not the kind asked for: if Theme is asked for and Coin with 50
    // comes back, GrantGift adds 50 coins.
    _typeGift = gift.type;
    co_return gift.value;
}

void _PopupCompleteLevel::ResetDataGift() {
    // A partly filled bar is kept, so progress carries over from level to level; only a full one
    // is cleared and its gift parts hidden.
    if (_dataInGame->numTextProcessingBox() < _LogicProcessingGift::kFull) return;
    _logicProcessingGift->ResetValueWhenClickNextLevel();
    SetActive(_parts.imageGift, false);
    SetActive(_parts.btnFreeGift, false);
    SetActive(_parts.giftAnimSkeleton, false);
}

// One button with two faces: the video face asks for a rewarded video, the use face wears the gift
// already won.
void _PopupCompleteLevel::OpenFreeGift() {
    if (_isClickClosePopup || !IsOpen()) return;  // the popup is on its way out
    if (!_stateBtnFreeGift->isStateVideo()) {
        UseGift();
        return;
    }
    const platform::Handle<_PopupCompleteLevel> self(this);
    // The latch is not set here, so a video that brings no reward leaves the button ready for
    // another try. The gift is granted in the last callback, not when the video opens.
    _adsManager->ShowVideo(
        [self] {
            if (_PopupCompleteLevel* popup = self.get()) popup->ActionWhenOpenVideoGetGift();
        },
        nullptr,
        [self] {
            if (_PopupCompleteLevel* popup = self.get()) popup->DoRewardWatchVideo();
        });
}

void _PopupCompleteLevel::ActionWhenOpenVideoGetGift() {
    _firebaseLogEvent->LogEventAdVideoShow(Pos::OpenGift, RewardOf(_typeGift));
}

platform::Task<> _PopupCompleteLevel::DoRewardWatchVideo() {
    _animPopupCompleteLevel->DoHideBtnWhenOpenVideoGetGift();
    SetActive(_parts.textNothing, false);
    // Turned before the grant, so another press uses the gift instead of asking for a second
    // video.
    _stateBtnFreeGift->SetActiveStateVideo(false);
    // Granted before the delay, so the gift does not depend on the popup staying open until the
    // buttons return.
    GrantGift();
    co_await platform::Delay(kDelayAfterRewardMs);
    _animPopupCompleteLevel->DoShowBtnWhenCompleteVideoGetGift(_typeGift == _TypeGift::Coin);
}

// Balls, themes and tubes are granted by their helpers. The default case is the coin gift, which
// is added and logged as earned here; the video reward is logged for every kind.
void _PopupCompleteLevel::GrantGift() {
    switch (_typeGift) {
        case _TypeGift::Ball: _randomReceiveGift->_giftBall.Grant(_valueGift); break;
        case _TypeGift::Theme: _randomReceiveGift->_giftTheme.Grant(_valueGift); break;
        case _TypeGift::Tube: _randomReceiveGift->_giftTube.Grant(_valueGift); break;
        default:
            _dataInGame->AddCoin(_valueGift);
            _firebaseLogEvent->LogEventEconomyEarn(_FirebaseLogEvent::PosEarnCoin::Gift, _valueGift);
            break;
    }
    _firebaseLogEvent->LogEventAdVideoReward(Pos::OpenGift, RewardOf(_typeGift));
}

// The use face: on to the next level exactly as the next button, wearing the won theme.
void _PopupCompleteLevel::UseGift() {
    OnClickBtnNextLevel();
    switch (_typeGift) {
        case _TypeGift::Tube:
            // The index is stored first because DoChangeThemeTube is given none. The two cases
            // below keep the same order.
            _dataInGame->set_indexThemeTube(_valueGift);
            _themeInGame->DoChangeThemeTube();
            break;
        case _TypeGift::Theme:
            _dataInGame->set_indexThemeBackGround(_valueGift);
            _themeInGame->DoChangeThemeBackGround();
            break;
        case _TypeGift::Ball:
            _dataInGame->set_indexThemeBall(_valueGift);
            _themeInGame->DoChangeThemeBall();
            break;
        // Coins were added by GrantGift and there is nothing to wear.
        default: break;
    }
    _isClickClosePopup = true;
}
