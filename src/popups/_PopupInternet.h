/*
 * Declares the no-connection popup, whose buttons come from its template and whose network service
 * comes from the container.
 */
#pragma once
#include "popups/_BasePopup.h"

namespace platform {
class Button;
}
class _IInternetable;

// No connection: offers the device's network settings.
class _PopupInternet : public _BasePopup {
public:
    struct Views {
        platform::Button* btnRetry = nullptr;
        platform::Button* btnClose = nullptr;
    };
    // Call before Awake, which attaches the click handlers; a button left null is simply not
    // wired.
    void SetViews(const Views& views) { _views = views; }

    void Inject(platform::Container& container) override;

    void OnClickBtnRetry();
    void OnClickClose();

protected:
    void Awake() override;

private:
    Views _views;
    _IInternetable* _internetAble = nullptr;
};
