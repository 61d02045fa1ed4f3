#pragma once
#include "popups/shop/_BaseItemInShop.h"

// A cell of the background list: the whole background picture, which stays beneath the frame.
class _ItemBackGround : public _BaseItemInShop {
public:
    _ItemBackGround() : _BaseItemInShop(_TypeTabButtonShop::Theme, false) {}

protected:
    platform::Sprite PictureOf(std::int32_t index, const _ThemeInGame& themeInGame) const override;
};
