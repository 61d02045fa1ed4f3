#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "popups/shop/_DataCostRandomGiftInShop.h"
#include "popups/shop/templates/_DataTemplateShop.h"

// Builds the theme shop popup over the whole screen:
//   PopupShop      _PopupShop, _GiftInShop, _ScrollRectSlide; dims what lies behind
//     Content      the shop's panel
//       CoinBar, BtnClose, NameTab, Tabs (BtnTabBall, BtnTabTube, BtnTabTheme), Markers
//       ScrollAll  the strip's view; ScrollContentAll holds one page per kind, each a
//                  vertical scroll view the page's list is made in
//       BarButton  BtnRandom (icon, cost, coin) and BtnVideo (icon, "+N", coin), TimeCountDown
//     GiftContent  the random gift's panel over everything: halo, gift box, picture, BtnClaim
class _TemplatePopupShop {
public:
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, const _DataTemplateShop& data,
                                       const _DataCostRandomGiftInShop& costs);
};
