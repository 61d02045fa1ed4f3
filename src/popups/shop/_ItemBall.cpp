/*
 * Takes a ball cell's picture through ItemBallAt, as the random gift does.
 */
#include "popups/shop/_ItemBall.h"

#include "data/_ThemeInGame.h"
#include "popups/shop/_ThemeKindInShop.h"

platform::Sprite _ItemBall::PictureOf(std::int32_t index, const _ThemeInGame& themeInGame) const {
    return _ThemeKindInShop::ItemBallAt(themeInGame, index);
}
