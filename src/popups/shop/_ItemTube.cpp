/*
 * Takes a tube cell's picture from the themeTube list by theme index.
 */
#include "popups/shop/_ItemTube.h"

#include "data/_ThemeInGame.h"
#include "popups/shop/_ThemeKindInShop.h"

platform::Sprite _ItemTube::PictureOf(std::int32_t index, const _ThemeInGame& themeInGame) const {
    return _ThemeKindInShop::SpriteAt(themeInGame.ThemeTube().themeTube, index);
}
