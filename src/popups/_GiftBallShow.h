#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/_ThemeBall.h"
#include "popups/_GiftIndexShow.h"

// The ball-theme gift: picks a ball theme the player does not own, by the themes' weights, and
// shows its icon at twice its size with a shake. The very first pick offers ball theme 8 once
// when the player does not own it. A theme's id is its position in the catalogue.
class _GiftBallShow : public _GiftIndexShow {
public:
    static constexpr std::int32_t kIdThemeBallFirstGift = _ThemeBall::kIdThemeBallFirstGift;

    _GiftBallShow(platform::Image* imageGift, const std::vector<_ThemeBall>& themeBalls, _DataInGame& dataInGame,
                  _ThemeInGame& themeInGame);
    // Picking only, over the theme component's catalogue.
    _GiftBallShow(_DataInGame& dataInGame, _ThemeInGame& themeInGame);

    // The chosen theme's id; none when the player owns every ball theme. The first call ever
    // spends the one-time offer of theme 8 (saved), whether or not it yields 8.
    std::optional<std::int32_t> GetRandomIdThemeBall();
    // Whether the next pick is the one-time offer of theme 8: not spent yet, theme 8 in the
    // catalogue and not owned.
    bool IsFirstGiftBall8Due() const;

private:
    std::optional<std::int32_t> PickGift() override { return GetRandomIdThemeBall(); }
};
