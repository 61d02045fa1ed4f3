#pragma once
#include "data/_ThemeTube.h"
#include "popups/_GiftIndexShow.h"

// The tube gift: an unowned tube theme by the tube themes' weights, shown tilted by 15 degrees.
class _GiftTubeShow : public _GiftIndexShow {
public:
    static constexpr float kRotationTube = -15;

    _GiftTubeShow(platform::Image* imageGift, const _ThemeTube& themeTube, _DataInGame& dataInGame,
                  _ThemeInGame& themeInGame);
    // Picking only, over the theme component's catalogue.
    _GiftTubeShow(_DataInGame& dataInGame, _ThemeInGame& themeInGame);

    // None when every tube theme is owned.
    std::optional<std::int32_t> GetIndexRandomThemTube() const { return PickUnowned(); }
};
