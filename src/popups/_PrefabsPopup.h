#pragma once
#include <string>

#include "popups/_TypePopup.h"

// Where each popup kind's template is registered: one resource path per kind. Each popup registers
// its template builder under its path here (platform::Resources::RegisterTemplate); the registry
// looks the template up on the kind's first request, so the order of registration does not matter.
struct _PrefabsPopup {
    std::string prefabPopupCompleteLevel = "Prefabs/Popups/PopupCompleteLevel";
    std::string prefabPopupSettings = "Prefabs/Popups/PopupSettings";
    std::string prefabPoupRate = "Prefabs/Popups/PopupRate";
    std::string prefabThanksRate = "Prefabs/Popups/PopupThanksRate";
    std::string prefabPopupShop = "Prefabs/Popups/PopupShop";
    std::string prefabPopupInternet = "Prefabs/Popups/PopupInternet";
    std::string prefabPopupOpenGiftNoti = "Prefabs/Popups/PopupOpenGiftNoti";
    std::string prefabPopupChooseLevel = "Prefabs/Popups/PopupChooseLevel";

    // The shipped paths, for template files to register under.
    static const _PrefabsPopup& Default() {
        static const _PrefabsPopup paths;
        return paths;
    }

    // The path of the kind's template; empty for a value that names no kind.
    const std::string& PathOf(_TypePopup type) const;
};
