/*
 * Runs the settings popup. SetViews has to come before Awake, which hands the icons and sprites to
 * the two switch faces and binds the buttons. A switch click flips the setting in _dataInGame and
 * then draws the face from that same setting, so the data decides what is shown. The rate and
 * level buttons lead on to another popup through _popupInGame.
 */
#include "popups/_PopupSettings.h"

#include "board/_PlayerState.h"
#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/ui/Button.h"
#include "popups/_PopupInGame.h"
#include "presentation/_VibratorInGame.h"
#include "services/_FirebaseLogEvent.h"

void _PopupSettings::SetViews(const Views& views, const Sprites& sprites) {
    _views = views;
    _sprites = sprites;
}

void _PopupSettings::Inject(platform::Container& container) {
    _BasePopup::Inject(container);
    _vibrator = &container.Resolve<_VibratorInGame>();
    _popupInGame = container.ResolveLazy<_PopupInGame>();
}

void _PopupSettings::Awake() {
    _BasePopup::Awake();
    // Both faces are empty optionals until here, and the switch handlers use them unchecked, so no
    // handler may run before Awake.
    _stateBtnSound.emplace(_views.iconSound, _sprites.spritesStateSound, _sprites.spriteButtonSettings);
    _stateBtnVibrate.emplace(_views.iconVibrate, _sprites.spritesStateVibrate, _sprites.spriteButtonSettings);
    _stateBtnSound->ChangeStateButton(_dataInGame->isSound());
    _stateBtnVibrate->ChangeStateButton(_dataInGame->isVirbate());
    // Pairs each button with its handler; a button the views leave null is skipped by the loop.
    const std::pair<platform::Button*, void (_PopupSettings::*)()> buttons[] = {
        {_views.btnSound, &_PopupSettings::OnClickBtnSound},  {_views.btnVibrate, &_PopupSettings::OnClickBtnVibrate},
        {_views.btnRate, &_PopupSettings::OnClickBtnRate},    {_views.btnLevel, &_PopupSettings::OnClickBtnLevel},
        {_views.btnClose, &_PopupSettings::OnClickBtnClose}};
    for (auto [button, handler] : buttons)
        if (button) AddOnClickWhileOpen(*button, [this, handler] { (this->*handler)(); });
}

void _PopupSettings::OnEnable() {
    _BasePopup::OnEnable();
    _playerState->DropBallWhenAddTube();
}

void _PopupSettings::OnClickBtnSound() {
    _dataInGame->set_isSound(!_dataInGame->isSound());
    _stateBtnSound->ChangeStateButton(_dataInGame->isSound());
}

void _PopupSettings::OnClickBtnVibrate() {
    _dataInGame->set_isVirbate(!_dataInGame->isVirbate());
    // Asked for after the flip, so whatever it reads from the data is the new setting.
    _vibrator->VibratePeek();
    _stateBtnVibrate->ChangeStateButton(_dataInGame->isVirbate());
}

void _PopupSettings::OnClickBtnRate() {
    CloseImmediatePopup();
    _firebaseLogEvent->LogEventRateShow(_FirebaseLogEvent::PosShowRate::PopupSettings);
    _popupInGame->ShowPopupInGame(_TypePopup::Rate);
}

void _PopupSettings::OnClickBtnLevel() {
    _popupInGame->ShowPopupInGame(_TypePopup::ChooseLevel);
    CloseImmediatePopup();
}

// Unlike the rate and level buttons, which close at once, this one calls
// RunCountTimeViewScreenGamePlay first and leaves through DoScaleDown.
void _PopupSettings::OnClickBtnClose() {
    _uiInGamePlay->RunCountTimeViewScreenGamePlay();
    DoScaleDown();
}
