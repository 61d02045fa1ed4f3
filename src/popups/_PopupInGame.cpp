/*
 * Keeps one handle per popup kind and creates the instance when that handle is empty. CacheOf
 * picks the handle, GetPopup fills it from the template, and GetShowPopupInGame activates the
 * result and moves it to the front; FindPopup looks without creating.
 */
#include "popups/_PopupInGame.h"

#include "platform/core/Log.h"
#include "platform/di/ObjectCreation.h"

void _PopupInGame::SetSceneData(_PrefabsPopup prefabsPopup, platform::GameObject* parentPopup) {
    _prefabsPopup = std::move(prefabsPopup);
    _parentPopup = parentPopup;
}

void _PopupInGame::ShowPopupInGame(_TypePopup type) { GetShowPopupInGame(type); }

platform::GameObject* _PopupInGame::GetShowPopupInGame(_TypePopup type) {
    // Recorded before the lookup, so a request that opens nothing is listed too.
    _listPopupRequested.push_back(type);
    platform::GameObject* popup = GetPopup(type);
    if (!popup) return nullptr;
    // A popup already open is left as it is: activating it again changes nothing.
    popup->SetActive(true);
    popup->SetAsLastSibling();
    return popup;
}

platform::GameObject* _PopupInGame::FindPopup(_TypePopup type) {
    platform::Handle<platform::GameObject>* cache = CacheOf(type);
    return cache ? cache->get() : nullptr;
}

platform::GameObject* _PopupInGame::GetPopup(_TypePopup typePopup) {
    platform::Handle<platform::GameObject>* cache = CacheOf(typePopup);
    if (!cache) {
        platform::Log::Error(platform::Cat("popup registry: ", static_cast<int>(typePopup), " names no popup kind"));
        return nullptr;
    }
    // The handle reads as null once its object is destroyed, which is how a popup that removed
    // itself comes to be built anew.
    if (cache->get()) return cache->get();
    const std::string& path = _prefabsPopup.PathOf(typePopup);
    const platform::Template* prefab = platform::ObjectCreation::LoadPrefab(path);
    // The handle stays empty, so the next request tries the template again.
    if (!prefab) {
        platform::Log::Info(platform::Cat("popup registry: no popup template at ", path, "; nothing is opened"));
        return nullptr;
    }
    *cache = platform::ObjectCreation::Instantiate(*prefab, _parentPopup.get());
    return cache->get();
}

platform::Handle<platform::GameObject>* _PopupInGame::CacheOf(_TypePopup type) {
    switch (type) {
        case _TypePopup::LevelComplete: return &_popupCompleteLevel;
        case _TypePopup::Settings: return &_popupSettings;
        case _TypePopup::Rate: return &_popupRate;
        case _TypePopup::ThanksRate: return &_popupThanksRate;
        case _TypePopup::Shop: return &_popupShop;
        case _TypePopup::Internet: return &_popupInternet;
        case _TypePopup::OpenGiftNoti: return &_popupOpenGiftNoti;
        case _TypePopup::ChooseLevel: return &_popupChooseLevel;
    }
    // Reached by a value outside the listed kinds, such as one cast from an integer; GetPopup logs
    // it and FindPopup returns nullptr.
    return nullptr;
}
