#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"

class _GiftInShop;
class _PopupShop;

// Builds the shop's random-gift panel over the whole shop, hidden until a gift opens:
//   GiftContent  dims and blocks the shop behind it
//     Halo       spun while the panel is open
//     GiftAnim   the gift box's frame animations
//     ImageGift  the won theme's picture
//     BtnClaim   shown when the box has opened
// and the _GiftInShop on the shop's root, which the random-gift button starts.
class _TemplateGiftInShop {
public:
    static _GiftInShop* Build(platform::Scene& scene, platform::GameObject* root, _PopupShop& shop,
                              platform::Button& buttonRandom);
};
