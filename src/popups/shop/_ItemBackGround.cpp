/*
 * Takes a background cell's picture from the theme data's themeBackGround list by theme index.
 */
#include "popups/shop/_ItemBackGround.h"

#include "data/_ThemeInGame.h"
#include "popups/shop/_ThemeKindInShop.h"

platform::Sprite _ItemBackGround::PictureOf(std::int32_t index, const _ThemeInGame& themeInGame) const {
    return _ThemeKindInShop::SpriteAt(themeInGame.themeBackGround().themeBackGround, index);
}
