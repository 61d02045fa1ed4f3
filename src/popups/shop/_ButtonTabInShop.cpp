/*
 * Swaps a shop tab between its current and other looks. The constructor sets the first look, and
 * later calls pass through SetStateButton, which skips a state already shown.
 */
#include "popups/shop/_ButtonTabInShop.h"

_ButtonTabInShop::_ButtonTabInShop(platform::GameObject& tabButton, _TypeTabButtonShop typeTab,
                                   std::array<std::string, 2> spritesStateButton, _TypeTabButtonShop typeCurrent)
    : _activeLook(tabButton.childCount() > 0 ? tabButton.GetChild(0) : nullptr),
      _inactiveLook(tabButton.childCount() > 1 ? tabButton.GetChild(1) : nullptr),
      _imageTab(tabButton.GetComponent<platform::Image>()),
      _spritesStateButton(std::move(spritesStateButton)) {
    // Sets the looks directly: _isActive starts false, so SetStateButton(false) would return early
    // and leave the template's looks in place.
    InitStateButton(typeTab == typeCurrent);
}

void _ButtonTabInShop::SetStateButton(bool isActive) {
    if (isActive != _isActive) InitStateButton(isActive);
}

void _ButtonTabInShop::InitStateButton(bool isActive) {
    _isActive = isActive;
    if (platform::GameObject* look = _activeLook.get()) look->SetActive(isActive);
    if (platform::GameObject* look = _inactiveLook.get()) look->SetActive(!isActive);
    if (platform::Image* image = _imageTab.get()) image->set_sprite(_spritesStateButton[isActive ? 1 : 0]);
}
