#pragma once
#include "popups/shop/_BaseItemInShop.h"

// A cell of the tube list: the theme's tube.
class _ItemTube : public _BaseItemInShop {
public:
    _ItemTube() : _BaseItemInShop(_TypeTabButtonShop::Tube, true) {}

protected:
    platform::Sprite PictureOf(std::int32_t index, const _ThemeInGame& themeInGame) const override;
};
