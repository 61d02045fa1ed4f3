/*
 * Feeds the background catalogue's icons and weights to the shared theme gift, whose empty look
 * means no rotation and full size.
 */
#include "popups/_GiftThemeShow.h"

#include "data/_ThemeInGame.h"

_GiftThemeShow::_GiftThemeShow(platform::Image* imageGift, const _ThemeBackGround& themeBackGround,
                               _DataInGame& dataInGame, _ThemeInGame& themeInGame)
    : _GiftIndexShow(imageGift, _TypeGift::Theme, themeBackGround.itemThemBg, themeBackGround.ratioRandomBackGround, {},
                     dataInGame, themeInGame) {}

// There is no image here, so this form serves for picking and granting.
_GiftThemeShow::_GiftThemeShow(_DataInGame& dataInGame, _ThemeInGame& themeInGame)
    : _GiftThemeShow(nullptr, themeInGame.themeBackGround(), dataInGame, themeInGame) {}
