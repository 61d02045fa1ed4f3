#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Owner.h"
#include "platform/tasks/Sequence.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "popups/_TypePopup.h"

namespace platform {
class Button;
class Container;
class Transform;
}  // namespace platform
class _DataInGame;
class _FirebaseLogEvent;
class _PlayerState;
class _UiInGamePlay;

// The behaviour every popup shares around its content: an opening animation (the content panel
// slides up, or the panels scale up from nothing while the dim layer fades in), the three ways of closing, each ending in
// a deactivation hook, the UI-in-use flag that keeps board taps away while a popup is open, the
// screen-view event on opening and the whole seconds it stayed open, reported after it closed.
class _BasePopup : public platform::Component {
public:
    // Where the slide variant parks its content panel below the screen, in canvas units.
    static constexpr float kValueYContentHidden = -2500;

    void Inject(platform::Container& container) override;

    // Designer data of the template, set before the popup first opens.
    void SetDesignerData(_TypePopup typePopup, bool isMoveUp, platform::Transform* content);
    _TypePopup typePopup() const { return _typePopup; }
    bool isMoveUp() const { return _isMoveUp; }

    // Open and not closing: its buttons take taps.
    bool IsOpen() const;
    int timeViewPopup() const { return _timeViewPopup; }

protected:
    void Awake() override;
    void OnEnable() override;

    // Close that leaves for another popup: the popup counts as closed only once the tween ended.
    void CloseImmediatePopup();
    // The ordinary close.
    void DoScaleDown();
    // Close that keeps the UI-in-use flag set; the caller releases it.
    void DoScaleDown2();
    virtual void ActionWhenDisablePopup();
    virtual void ActionWhenDisablePopup2();

    // Adds a click handler that runs only while the popup is open and not closing, so a double tap
    // cannot run a close twice or open two follow-ups.
    void AddOnClickWhileOpen(platform::Button& button, std::function<void()> handler);

    _DataInGame* _dataInGame = nullptr;
    _PlayerState* _playerState = nullptr;
    _FirebaseLogEvent* _firebaseLogEvent = nullptr;
    _UiInGamePlay* _uiInGamePlay = nullptr;

private:
    enum class Hook { Disable, Disable2 };

    void SetMoveUp();
    void DoScaleUp();
    void SetScaleVariantAt(float amount);
    platform::TweenHandle TweenScaleVariant(float amount, platform::Ease ease, bool unscaled);
    // Starts the close tween unless a close is already running.
    void StartClose(bool unscaledScaleVariant, Hook hook);
    float DurationPopup() const;
    // Another popup is still on screen (open or closing), so the UI-in-use flag stays with it.
    bool IsOtherPopupOpen() const;
    void WaitCountViewTimePopup();
    static platform::Sequence CountViewTime(platform::Owner owner, platform::Handle<_BasePopup> popup,
                                            _FirebaseLogEvent* firebaseLogEvent, _TypePopup typePopup);

    platform::Transform* _myTrf = nullptr;
    int _timeViewPopup = 0;
    bool _isClosePopup = false;
    float _valueYContent = 0;
    float _dimAlpha = 0;  // the dim layer's alpha when open (scale variant)
    _TypePopup _typePopup = _TypePopup::LevelComplete;
    bool _isMoveUp = false;
    platform::Transform* _content = nullptr;
    // True from the start of any close until the next opening: buttons and closes are ignored.
    bool _isClosing = false;
};
