/*
 * Maps a popup kind to its template path by returning a reference to one of this object's own
 * strings, so the result must not outlive the object.
 */
#include "popups/_PrefabsPopup.h"

const std::string& _PrefabsPopup::PathOf(_TypePopup type) const {
    // Static because it is returned by reference; a value with no enumerator, such as 6, gets it.
    static const std::string none;
    switch (type) {
        case _TypePopup::LevelComplete: return prefabPopupCompleteLevel;
        case _TypePopup::Settings: return prefabPopupSettings;
        case _TypePopup::Rate: return prefabPoupRate;
        case _TypePopup::ThanksRate: return prefabThanksRate;
        case _TypePopup::Shop: return prefabPopupShop;
        case _TypePopup::Internet: return prefabPopupInternet;
        case _TypePopup::OpenGiftNoti: return prefabPopupOpenGiftNoti;
        case _TypePopup::ChooseLevel: return prefabPopupChooseLevel;
    }
    return none;
}
