#pragma once
#include "popups/shop/_BaseContentViewScrollInShop.h"

// The shop's list of ball themes.
class _ContentShopBall : public _BaseContentViewScrollInShop {
public:
    _ContentShopBall() : _BaseContentViewScrollInShop(_TypeTabButtonShop::Ball) {}
};
