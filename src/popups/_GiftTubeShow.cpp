/*
 * Feeds the tube catalogue's sprites and weights to the shared theme gift, with a fixed tilt at
 * full size.
 */
#include "popups/_GiftTubeShow.h"

#include "data/_ThemeInGame.h"

_GiftTubeShow::_GiftTubeShow(platform::Image* imageGift, const _ThemeTube& themeTube, _DataInGame& dataInGame,
                             _ThemeInGame& themeInGame)
    : _GiftIndexShow(imageGift, _TypeGift::Tube, themeTube.themeTube, themeTube.ratioRandomTube, {kRotationTube, 1},
                     dataInGame, themeInGame) {}

// There is no image to draw on here; picking needs only the weights and the owned list.
_GiftTubeShow::_GiftTubeShow(_DataInGame& dataInGame, _ThemeInGame& themeInGame)
    : _GiftTubeShow(nullptr, themeInGame.ThemeTube(), dataInGame, themeInGame) {}
