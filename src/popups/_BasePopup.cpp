#include "popups/_BasePopup.h"

#include <optional>

#include "board/_PlayerState.h"
#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "services/_FirebaseLogEvent.h"

void _BasePopup::Inject(platform::Container& container) {
    _dataInGame = &container.Resolve<_DataInGame>();
    _playerState = &container.Resolve<_PlayerState>();
    _firebaseLogEvent = &container.Resolve<_FirebaseLogEvent>();
    _uiInGamePlay = &container.Resolve<_UiInGamePlay>();
}

void _BasePopup::SetDesignerData(_TypePopup typePopup, bool isMoveUp, platform::Transform* content) {
    _typePopup = typePopup;
    _isMoveUp = isMoveUp;
    _content = content;
}

bool _BasePopup::IsOpen() const { return gameObject().activeInHierarchy() && !_isClosing; }

void _BasePopup::Awake() {
    _myTrf = &transform();
    if (_isMoveUp && _content) {
        SetMoveUp();
        return;
    }
    if (const platform::Image* dim = GetComponent<platform::Image>()) _dimAlpha = dim->color().a;
    SetScaleVariantAt(0);
}

// The scale variant's look at a point of its opening: panels at that scale, the dim layer at that
// part of its alpha.
void _BasePopup::SetScaleVariantAt(float amount) {
    if (gameObject().childCount() == 0) {
        _myTrf->set_localScale({amount, amount, amount});
        return;
    }
    for (const auto& panel : gameObject().children()) panel->transform().set_localScale({amount, amount, amount});
    if (platform::Image* dim = GetComponent<platform::Image>()) {
        platform::Color color = dim->color();
        color.a = _dimAlpha * amount;
        dim->set_color(color);
    }
}

// The panels (the root's children) scale, so the dim layer behind them stays over the whole
// screen and only fades; a popup without children scales as a whole. The tween returned is the
// one a close completes on.
platform::TweenHandle _BasePopup::TweenScaleVariant(float amount, platform::Ease ease, bool unscaled) {
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    const float duration = DurationPopup();
    if (gameObject().childCount() == 0) return tweens.Scale(*_myTrf, amount, duration).SetEase(ease).SetUpdate(unscaled);
    if (platform::Image* dim = GetComponent<platform::Image>())
        tweens.Fade(*dim, _dimAlpha * amount, duration).SetEase(platform::Ease::Linear).SetUpdate(unscaled);
    std::optional<platform::TweenHandle> first;
    for (const auto& panel : gameObject().children()) {
        platform::TweenHandle tween = tweens.Scale(panel->transform(), amount, duration).SetEase(ease).SetUpdate(unscaled);
        if (!first) first = tween;
    }
    return *first;
}

// The panel's resting place is kept in its parent's space, so a resized window does not send it
// back to where the screen's edge used to be.
void _BasePopup::SetMoveUp() {
    // The resting height must be read before the panel is moved away; read afterwards, it would be
    // -2500 and the popup would open off screen.
    _valueYContent = _content->localPosition().y;
    platform::Engine::Current().tweens().MoveLocalY(*_content, kValueYContentHidden, 0);
}

void _BasePopup::OnEnable() {
    _isClosing = false;
    _uiInGamePlay->set_isNotViewScreenGamePlay(true);
    _firebaseLogEvent->LogEventNameScreenView(_typePopup);
    _playerState->set_isClickUiInGame(true);
    DoScaleUp();
    WaitCountViewTimePopup();
}

float _BasePopup::DurationPopup() const { return _dataInGame->dataInitGame().duraitonTimeOpenAndClosePopup; }

void _BasePopup::DoScaleUp() {
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    if (_isMoveUp && _content)
        tweens.MoveLocalY(*_content, _valueYContent, DurationPopup()).SetEase(platform::Ease::OutBack);
    else
        TweenScaleVariant(1, platform::Ease::OutBack, true);
}

void _BasePopup::CloseImmediatePopup() { StartClose(false, Hook::Disable); }

void _BasePopup::DoScaleDown() {
    // StartClose has this guard too, but a call that will be ignored must not reach the next line:
    // it would end the view count early while a CloseImmediatePopup is still animating.
    if (_isClosing) return;
    // Set before the tween, so the closing animation does not keep the view count going.
    _isClosePopup = true;
    StartClose(true, Hook::Disable);
}

void _BasePopup::DoScaleDown2() {
    if (_isClosing) return;
    _isClosePopup = true;
    StartClose(false, Hook::Disable2);
}

void _BasePopup::StartClose(bool unscaledScaleVariant, Hook hook) {
    if (_isClosing) return;
    _isClosing = true;
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    platform::TweenHandle tween =
        _isMoveUp && _content ? tweens.MoveLocalY(*_content, kValueYContentHidden, DurationPopup()).SetEase(platform::Ease::InBack)
                              : TweenScaleVariant(0, platform::Ease::InBack, unscaledScaleVariant);
    // The tween belongs to the popup's object or a panel of it: it never completes into a destroyed popup.
    tween.OnComplete([this, hook] {
        if (hook == Hook::Disable)
            ActionWhenDisablePopup();
        else
            ActionWhenDisablePopup2();
    });
}

void _BasePopup::ActionWhenDisablePopup() {
    gameObject().SetActive(false);
    // The popup's own object is already inactive here, and the flag is released only when no other
    // popup is active.
    if (!IsOtherPopupOpen()) _playerState->set_isClickUiInGame(false);
    // After CloseImmediatePopup this is what stops the view count; DoScaleDown has set it already.
    _isClosePopup = true;
}

void _BasePopup::ActionWhenDisablePopup2() {
    gameObject().SetActive(false);
    _isClosePopup = true;
}

bool _BasePopup::IsOtherPopupOpen() const {
    for (const _BasePopup* popup : scene().FindObjectsOfType<_BasePopup>())
        if (popup != this && popup->gameObject().activeInHierarchy()) return true;
    return false;
}

void _BasePopup::AddOnClickWhileOpen(platform::Button& button, std::function<void()> handler) {
    const platform::Handle<_BasePopup> self(this);
    button.AddOnClick(
        [self, handler = std::move(handler)] {
            if (_BasePopup* popup = self.get(); popup && popup->IsOpen()) handler();
        },
        this);
}

void _BasePopup::WaitCountViewTimePopup() {
    // Both are reset before the sequence starts. A flag still true from the last close would end
    // the loop at its first check and report 0 seconds.
    _timeViewPopup = 0;
    _isClosePopup = false;
    // The count outlives the popup's deactivation: it belongs to the popup layer, and reports what
    // it counted even when the popup destroyed itself in the meantime.
    platform::GameObject* parent = gameObject().parent();
    const platform::Owner owner = parent ? platform::Owner(*parent) : platform::Owner(gameObject());
    platform::RunSequence(CountViewTime(owner, platform::Handle<_BasePopup>(this), _firebaseLogEvent, _typePopup));
}

// The flag is tested before each wait and the second is added after it, so a begun second counts
// in full: marked closed 2.4 s after opening, the popup is reported with 3. The log service and
// the type are passed in because the popup may be gone by then.
platform::Sequence _BasePopup::CountViewTime(platform::Owner, platform::Handle<_BasePopup> popup,
                                             _FirebaseLogEvent* firebaseLogEvent, _TypePopup typePopup) {
    int counted = 0;
    for (;;) {
        _BasePopup* alive = popup.get();
        if (!alive || alive->_isClosePopup) break;
        co_await platform::WaitForSeconds(1);
        // Looked up again because the popup can be destroyed during the wait; the local count then
        // carries on from the last value.
        if (_BasePopup* still = popup.get())
            counted = ++still->_timeViewPopup;
        else
            ++counted;
    }
    if (_BasePopup* alive = popup.get()) counted = alive->_timeViewPopup;
    firebaseLogEvent->LogEventScreenViewTime(typePopup, counted);
}
