/*
 * Feeds the ball themes to the shared gift show and decides which ball is given. Icons and weights
 * are copied in catalogue order, so one index means the same theme in both lists. Until the flag
 * is set, a pick prefers kIdThemeBallFirstGift, provided it is in the catalogue and not yet owned;
 * other picks go to PickUnowned.
 */
#include "popups/_GiftBallShow.h"

#include <algorithm>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"

namespace {
constexpr float kScaleBall = 2;

std::vector<platform::Sprite> Icons(const std::vector<_ThemeBall>& themes) {
    std::vector<platform::Sprite> icons;
    for (const _ThemeBall& theme : themes) icons.push_back(theme.itemBall);
    return icons;
}
std::vector<std::int32_t> Weights(const std::vector<_ThemeBall>& themes) {
    std::vector<std::int32_t> weights;
    for (const _ThemeBall& theme : themes) weights.push_back(theme.ratioRandom);
    return weights;
}
}  // namespace

_GiftBallShow::_GiftBallShow(platform::Image* imageGift, const std::vector<_ThemeBall>& themeBalls,
                             _DataInGame& dataInGame, _ThemeInGame& themeInGame)
    : _GiftIndexShow(imageGift, _TypeGift::Ball, Icons(themeBalls), Weights(themeBalls), {0, kScaleBall}, dataInGame,
                     themeInGame) {}

_GiftBallShow::_GiftBallShow(_DataInGame& dataInGame, _ThemeInGame& themeInGame)
    : _GiftBallShow(nullptr, themeInGame.themeBalls(), dataInGame, themeInGame) {}

bool _GiftBallShow::IsFirstGiftBall8Due() const {
    const std::vector<std::int32_t>& owned = dataInGame().dataTheme().listThemeBallUsed;
    return !dataInGame().isShowGiftIsBallId8() && InCatalogue(kIdThemeBallFirstGift) &&
           std::find(owned.begin(), owned.end(), kIdThemeBallFirstGift) == owned.end();
}

std::optional<std::int32_t> _GiftBallShow::GetRandomIdThemeBall() {
    if (!dataInGame().isShowGiftIsBallId8()) {
        // Must be read before the flag is set, as the check is false from then on. The flag is set
        // even when the ball is not due, so this preference is tried only once.
        const bool due = IsFirstGiftBall8Due();
        dataInGame().set_isShowGiftIsBallId8(true);
        if (due) return kIdThemeBallFirstGift;
    }
    return PickUnowned();
}
