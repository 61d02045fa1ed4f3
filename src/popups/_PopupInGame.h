#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "popups/_PrefabsPopup.h"
#include "popups/_TypePopup.h"

// Opens popups by kind. Each kind's popup is made from its template on its first request, under
// the popup layer, and kept for the scene's life; every request activates it and draws it in front
// of the other popups. Closing only deactivates a popup; one that destroyed itself is made again
// on the next request.
class _PopupInGame : public platform::Component {
public:
    // Scene data: the template paths and the popup layer.
    void SetSceneData(_PrefabsPopup prefabsPopup, platform::GameObject* parentPopup);

    void ShowPopupInGame(_TypePopup type);
    // The same, returning the popup's object; nullptr when the kind has no template.
    platform::GameObject* GetShowPopupInGame(_TypePopup type);

    // Every request in order, whether or not the kind had a template.
    const std::vector<_TypePopup>& listPopupRequested() const { return _listPopupRequested; }
    // The kind's instance when it has been made and still lives; nullptr otherwise.
    platform::GameObject* FindPopup(_TypePopup type);

private:
    platform::GameObject* GetPopup(_TypePopup typePopup);
    platform::Handle<platform::GameObject>* CacheOf(_TypePopup type);

    _PrefabsPopup _prefabsPopup;
    platform::Handle<platform::GameObject> _parentPopup;
    platform::Handle<platform::GameObject> _popupCompleteLevel;
    platform::Handle<platform::GameObject> _popupSettings;
    platform::Handle<platform::GameObject> _popupRate;
    platform::Handle<platform::GameObject> _popupThanksRate;
    platform::Handle<platform::GameObject> _popupShop;
    platform::Handle<platform::GameObject> _popupInternet;
    platform::Handle<platform::GameObject> _popupOpenGiftNoti;
    platform::Handle<platform::GameObject> _popupChooseLevel;
    std::vector<_TypePopup> _listPopupRequested;
};
