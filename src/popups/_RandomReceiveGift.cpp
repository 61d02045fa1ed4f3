/*
 * Draws a gift kind by weight and shows a gift of a given kind. RandomTypeGit draws a number,
 * TypeGiftAt turns it into a kind, and HasThemeToGive decides whether that kind stands or becomes
 * coins. ShowGift is a separate step that takes its kind from the caller and can still fall back
 * to coins itself. The four shows share one gift image.
 */
#include "popups/_RandomReceiveGift.h"

#include <limits>
#include <stdexcept>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Random.h"

// The level-complete data is copied, while dataInGame is kept by reference and must outlive this
// object.
_RandomReceiveGift::_RandomReceiveGift(platform::Image* imageGift,
                                       const _DataConfigRandomGiftCoinReceived& dataRandomCoin,
                                       platform::Label* textCoinReceived, _ThemeInGame& themeInGame,
                                       _DataInGame& dataInGame, platform::Sprite spritePackCoin,
                                       const _DataPopupCompleteLevel& dataPopupCompleteLevel)
    : _giftBall(imageGift, themeInGame.themeBalls(), dataInGame, themeInGame),
      _giftTheme(imageGift, themeInGame.themeBackGround(), dataInGame, themeInGame),
      _giftTube(imageGift, themeInGame.ThemeTube(), dataInGame, themeInGame),
      _giftCoin(imageGift, dataRandomCoin, textCoinReceived, std::move(spritePackCoin)),
      _dataInGame(dataInGame),
      _themeInGame(&themeInGame),
      _dataPopupCompleteLevel(dataPopupCompleteLevel) {}

// Leaves _dataPopupCompleteLevel at its defaults and gives the coin show neither amounts nor a
// label.
_RandomReceiveGift::_RandomReceiveGift(platform::Image* imageGift, _ThemeInGame& themeInGame, _DataInGame& dataInGame,
                                       platform::Sprite spritePackCoin)
    : _giftBall(imageGift, themeInGame.themeBalls(), dataInGame, themeInGame),
      _giftTheme(imageGift, themeInGame.themeBackGround(), dataInGame, themeInGame),
      _giftTube(imageGift, themeInGame.ThemeTube(), dataInGame, themeInGame),
      _giftCoin(imageGift, std::move(spritePackCoin)),
      _dataInGame(dataInGame),
      _themeInGame(&themeInGame) {}

_TypeGift _RandomReceiveGift::TypeGiftAt(const _DataConfigRandomGift& weights, std::int64_t r) {
    // Widened to 64 bits before adding, so large weights cannot overflow. With weights 10, 20 and
    // 30 the edges are 10, 30 and 60: r = 9 gives Ball, 10 gives Theme, 30 gives Tube and 60 gives
    // Coin.
    const std::int64_t rangeTheme = std::int64_t{weights.ratioReceivedBall} + weights.ratioReceivedTheme;
    const std::int64_t rangeTube = rangeTheme + weights.ratioReceivedTube;
    if (r < weights.ratioReceivedBall) return _TypeGift::Ball;
    if (r < rangeTheme) return _TypeGift::Theme;
    if (r < rangeTube) return _TypeGift::Tube;
    return _TypeGift::Coin;
}

_TypeGift _RandomReceiveGift::RandomTypeGit() {
    const _ThemeInGame* theme = _themeInGame.get();
    // The weights live in the theme component, so without it there is nothing to draw from.
    if (!theme) return _TypeGift::Coin;
    // The band edges come from the weights at this moment: a kind zeroed during the run is out.
    const _DataConfigRandomGift& weights = theme->dataConfigRandomGift();
    if (weights.sumRatio <= 0) return _TypeGift::Coin;
    const _TypeGift type = TypeGiftAt(weights, platform::Random::Range(0, weights.sumRatio));
    // The share of a kind with nothing left goes wholly to coins and is not spread over the
    // others. With weights 10, 20 and 30 in a sum of 100, coins have 40; once every tube is owned
    // they have 70.
    return HasThemeToGive(type) ? type : _TypeGift::Coin;
}

bool _RandomReceiveGift::HasThemeToGive(_TypeGift type) {
    const _ThemeInGame* theme = _themeInGame.get();
    if (!theme) return false;
    switch (type) {
        // A due first gift keeps Ball in the draw even when the player owns every ball.
        case _TypeGift::Ball: return _giftBall.IsFirstGiftBall8Due() || !theme->IsUserHasAllThemeBall();
        case _TypeGift::Theme: return !theme->IsUserHasAllThemeBackGround();
        case _TypeGift::Tube: return !theme->IsUserHasAllThemeTube();
        default: return true;
    }
}

platform::Task<_GiftReceived> _RandomReceiveGift::ShowGift(_TypeGift type) {
    if (type != _TypeGift::Coin) {
        // ShowThemeGift treats whatever is not Ball or Theme as Tube, so an unknown value has to
        // be stopped here.
        if (type != _TypeGift::Ball && type != _TypeGift::Theme && type != _TypeGift::Tube)
            throw std::runtime_error("error when return value index gift");
        // An empty result falls through to the coins below. The kind returned is then Coin, not
        // the one asked for, so callers must read it from the result.
        if (const std::optional<std::int32_t> index = ShowThemeGift(type)) co_return _GiftReceived{type, *index};
    }
    _giftCoin.ShowImageGift();
    const std::int32_t amount = co_await _giftCoin.RandomValueCoinReceived(
        _dataPopupCompleteLevel.LevelCoins(_dataInGame.numCurrentLevel(), _dataInGame.numMaxLevelReach()));
    co_return _GiftReceived{_TypeGift::Coin, amount};
}

std::optional<std::int32_t> _RandomReceiveGift::ShowThemeGift(_TypeGift type) {
    switch (type) {
        case _TypeGift::Ball: return _giftBall.ShowImageGift();
        case _TypeGift::Theme: return _giftTheme.ShowImageGift();
        default: return _giftTube.ShowImageGift();
    }
}
