/*
 * Asks for a star rating and routes the player by the answer. Choosing a star unlocks submit;
 * submitting closes the popup, and the disable hook then opens the store page for a high rating or
 * the thanks popup for a lower one. Not now closes at once and leads nowhere. The three flags pass
 * the choice from the click handlers to that hook, so they have to be set before the popup closes.
 */
#include "popups/_PopupRate.h"

#include <exception>

#include "board/_PlayerState.h"
#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdk/Services.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "popups/_PopupInGame.h"
#include "services/_FirebaseLogEvent.h"

void _PopupRate::SetViews(const Views& views, std::array<platform::Sprite, 2> spritesStar,
                          std::array<platform::Sprite, 2> spritesBtnSubmit) {
    _views = views;
    _spritesStar = std::move(spritesStar);
    _spritesBtnSubmit = std::move(spritesBtnSubmit);
    // The images are looked up once here; a missing button leaves a null entry that the later
    // loops skip.
    for (int i = 0; i < kNumStar; ++i)
        _imageStar[i] = views.btnStar[i] ? views.btnStar[i]->GetComponent<platform::Image>() : nullptr;
    _imageBtnSubmit = views.btnSubmit ? views.btnSubmit->GetComponent<platform::Image>() : nullptr;
}

void _PopupRate::Inject(platform::Container& container) {
    _BasePopup::Inject(container);
    _popupInGame = &container.Resolve<_PopupInGame>();
}

void _PopupRate::Awake() {
    _BasePopup::Awake();
    // Prepares the link that OpenStorePage reads later.
    _dataInGame->dataInitGame().SetLinkRateGame();
    for (int i = 0; i < kNumStar; ++i)
        if (_views.btnStar[i]) AddOnClickWhileOpen(*_views.btnStar[i], [this, i] { OnClickBtnStar(i); });
    if (_views.btnSubmit) AddOnClickWhileOpen(*_views.btnSubmit, [this] { OnClickSubmit(); });
    if (_views.btnNotNow) AddOnClickWhileOpen(*_views.btnNotNow, [this] { OnClickClosePopup(); });
}

void _PopupRate::OnEnable() {
    _BasePopup::OnEnable();
    if (_imageBtnSubmit) _imageBtnSubmit->set_sprite(_spritesBtnSubmit[0].name());
    if (_views.btnSubmit) _views.btnSubmit->set_interactable(false);
    // The same popup object is reused, so a rating or a refusal from the previous opening must not
    // decide this one.
    _isClickClose = _isClickRatting = _isGoToLinkRate = false;
    for (platform::Image* star : _imageStar)
        if (star) star->set_sprite(_spritesStar[0].name());
    // A popup closing as this one opens (settings) releases the board; this takes it back.
    platform::StopSequence(_waitBlockBoard);
    // The handle is kept so that a reopening can stop the earlier wait, leaving one pending at a
    // time.
    _waitBlockBoard = platform::RunSequence(WaitBlockBoard());
}

platform::Sequence _PopupRate::WaitBlockBoard() {
    co_await platform::WaitForSeconds(kWaitBlockBoard);
    // Closed meanwhile: the board stays the player's.
    if (IsOpen()) _playerState->set_isClickUiInGame(true);
}

void _PopupRate::OnClickBtnStar(int index) {
    if (index < 0 || index >= kNumStar) return;
    // Zero-based: tapping the third star stores 2, lights stars 0 to 2 and leads to the thanks
    // popup, while index 3 or more leads to the store.
    _numStarRate = index;
    for (int i = 0; i < kNumStar; ++i)
        if (_imageStar[i]) _imageStar[i]->set_sprite(_spritesStar[i <= index ? 1 : 0].name());
    _isGoToLinkRate = index > 2;
    // A later tap may still change the rating and the route, but submit is already unlocked.
    if (_isClickRatting) return;
    if (_imageBtnSubmit) _imageBtnSubmit->set_sprite(_spritesBtnSubmit[1].name());
    _isClickRatting = true;
    if (_views.btnSubmit) _views.btnSubmit->set_interactable(true);
}

void _PopupRate::OnClickSubmit() {
    // The button is not interactable before a star is chosen; a direct call is held to the same.
    if (!_isClickRatting) return;
    // Cleared on submit but not on not now, so a refusal leaves the flag as it was.
    _dataInGame->set_isShowRate(false);
    // The event reports stars counted from 1, so index 3 is logged as 4.
    _firebaseLogEvent->LogEventRateSubmit(_numStarRate + 1);
    DoScaleDown();
    _uiInGamePlay->RunCountTimeViewScreenGamePlay();
}

void _PopupRate::OnClickClosePopup() {
    // Set before closing, because the disable hook reads it to tell a refusal from a submitted
    // rating.
    _isClickClose = true;
    CloseImmediatePopup();
    _playerState->set_isClickUiInGame(false);
    _firebaseLogEvent->LogEventRateNotNow();
    _uiInGamePlay->RunCountTimeViewScreenGamePlay();
}

void _PopupRate::ActionWhenDisablePopup() {
    _BasePopup::ActionWhenDisablePopup();
    if (_isClickClose) return;
    if (_isGoToLinkRate)
        OpenStorePage();
    else
        _popupInGame->ShowPopupInGame(_TypePopup::ThanksRate);
}

void _PopupRate::OpenStorePage() {
    // A failure to open the page is logged and goes no further, so it can't break off the closing
    // of the popup.
    try {
        platform::Services::activity().OpenUrl(_dataInGame->dataInitGame().linkRateGame);
    } catch (const std::exception& e) {
        platform::Log::Error(platform::Cat("store page could not be opened: ", e.what()));
    }
}
