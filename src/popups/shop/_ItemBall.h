#pragma once
#include "popups/shop/_BaseItemInShop.h"

// A cell of the ball list: the theme's icon.
class _ItemBall : public _BaseItemInShop {
public:
    _ItemBall() : _BaseItemInShop(_TypeTabButtonShop::Ball, true) {}

protected:
    platform::Sprite PictureOf(std::int32_t index, const _ThemeInGame& themeInGame) const override;
};
