#pragma once
#include <cstdint>
#include <optional>

#include "data/_DataConfigRandomGift.h"
#include "data/_DataConfigRandomGiftCoinReceived.h"
#include "data/_DataPopupCompleteLevel.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Task.h"
#include "popups/_GiftBallShow.h"
#include "popups/_GiftCoinShow.h"
#include "popups/_GiftReceived.h"
#include "popups/_GiftThemeShow.h"
#include "popups/_GiftTubeShow.h"

// The gift box's draw: a gift kind by the designer weights the theme component holds for the run,
// and the show of a gift of that kind on the popup's gift image.
class _RandomReceiveGift {
public:
    // The level-complete popup's: kind draw and all four shows; textCoinReceived is the label of
    // the level coins, which the coin gift counts up.
    _RandomReceiveGift(platform::Image* imageGift, const _DataConfigRandomGiftCoinReceived& dataRandomCoin,
                       platform::Label* textCoinReceived, _ThemeInGame& themeInGame, _DataInGame& dataInGame,
                       platform::Sprite spritePackCoin, const _DataPopupCompleteLevel& dataPopupCompleteLevel);
    // Showing given gifts only: the coin show cannot draw an amount and there is no kind draw.
    _RandomReceiveGift(platform::Image* imageGift, _ThemeInGame& themeInGame, _DataInGame& dataInGame,
                       platform::Sprite spritePackCoin);

    // A kind by the weights as they are now, so a kind taken out of the draw during the run is
    // never drawn again. A theme kind of which the player owns everything gives Coin instead, and
    // so does a range of 0 or less.
    _TypeGift RandomTypeGit();
    // The kind at r of the bands Ball, Theme, Tube, then Coin up to sumRatio.
    static _TypeGift TypeGiftAt(const _DataConfigRandomGift& weights, std::int64_t r);

    // Shows a gift of the kind and yields it: for a theme kind the picked theme, shown on the
    // gift image with a shake (granted later, by the caller); for Coin the drawn amount after its
    // count-up from the level coins. A theme kind with nothing left to give shows coins instead.
    // A value outside the four kinds faults.
    platform::Task<_GiftReceived> ShowGift(_TypeGift type);

    _GiftBallShow _giftBall;
    _GiftThemeShow _giftTheme;
    _GiftTubeShow _giftTube;
    _GiftCoinShow _giftCoin;

private:
    std::optional<std::int32_t> ShowThemeGift(_TypeGift type);
    bool HasThemeToGive(_TypeGift type);

    _DataInGame& _dataInGame;
    platform::Handle<_ThemeInGame> _themeInGame;
    _DataPopupCompleteLevel _dataPopupCompleteLevel;
};
