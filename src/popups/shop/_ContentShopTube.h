#pragma once
#include "popups/shop/_BaseContentViewScrollInShop.h"

// The shop's list of tube themes.
class _ContentShopTube : public _BaseContentViewScrollInShop {
public:
    _ContentShopTube() : _BaseContentViewScrollInShop(_TypeTabButtonShop::Tube) {}
};
