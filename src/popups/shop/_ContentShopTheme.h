#pragma once
#include "popups/shop/_BaseContentViewScrollInShop.h"

// The shop's list of background themes.
class _ContentShopTheme : public _BaseContentViewScrollInShop {
public:
    _ContentShopTheme() : _BaseContentViewScrollInShop(_TypeTabButtonShop::Theme) {}
};
