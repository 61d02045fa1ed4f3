#pragma once
#include "data/_ThemeBackGround.h"
#include "popups/_GiftIndexShow.h"

// The background gift: an unowned background by the backgrounds' weights, shown by its icon.
class _GiftThemeShow : public _GiftIndexShow {
public:
    _GiftThemeShow(platform::Image* imageGift, const _ThemeBackGround& themeBackGround, _DataInGame& dataInGame,
                   _ThemeInGame& themeInGame);
    // Picking only, over the theme component's catalogue.
    _GiftThemeShow(_DataInGame& dataInGame, _ThemeInGame& themeInGame);

    // None when every background is owned.
    std::optional<std::int32_t> GetIndexRandomThemeBackGround() const { return PickUnowned(); }
};
