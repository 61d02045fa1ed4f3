/*
 * Wires the two buttons of the no-connection popup: retry opens the Wi-Fi settings and then takes
 * the same closing path as close.
 */
#include "popups/_PopupInternet.h"

#include "board/_UiInGamePlay.h"
#include "platform/di/Container.h"
#include "platform/engine/ui/Button.h"
#include "services/_IInternetable.h"

void _PopupInternet::Inject(platform::Container& container) {
    _BasePopup::Inject(container);
    _internetAble = &container.Resolve<_IInternetable>();
}

void _PopupInternet::Awake() {
    _BasePopup::Awake();
    if (_views.btnRetry) AddOnClickWhileOpen(*_views.btnRetry, [this] { OnClickBtnRetry(); });
    if (_views.btnClose) AddOnClickWhileOpen(*_views.btnClose, [this] { OnClickClose(); });
}

void _PopupInternet::OnClickBtnRetry() {
    _internetAble->RedirectWifiSetting();
    OnClickClose();
}

void _PopupInternet::OnClickClose() {
    DoScaleDown();
    // Both ways out pass through here, so the gameplay screen's view timer is started again
    // whichever button was pressed.
    _uiInGamePlay->RunCountTimeViewScreenGamePlay();
}
