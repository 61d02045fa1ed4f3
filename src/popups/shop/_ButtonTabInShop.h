#pragma once
#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "popups/shop/_TypeTabButtonShop.h"

// The looks of one shop tab: its first child shows on the current page's tab, its second on
// the others, and its image takes sprite [1] when current and [0] otherwise.
class _ButtonTabInShop {
public:
    _ButtonTabInShop(platform::GameObject& tabButton, _TypeTabButtonShop typeTab,
                     std::array<std::string, 2> spritesStateButton, _TypeTabButtonShop typeCurrent);

    // Changes the looks only when the tab's state changes.
    void SetStateButton(bool isActive);
    bool isActive() const { return _isActive; }

private:
    void InitStateButton(bool isActive);

    platform::Handle<platform::GameObject> _activeLook;
    platform::Handle<platform::GameObject> _inactiveLook;
    platform::Handle<platform::Image> _imageTab;
    std::array<std::string, 2> _spritesStateButton;
    bool _isActive = false;
};
