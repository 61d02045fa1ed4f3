#pragma once
#include <cstdint>

#include "data/_DataConfigRandomGiftCoinReceived.h"
#include "popups/_BaseGiftShow.h"
#include "platform/tasks/Task.h"

namespace platform {
class Label;
}

// The coin gift: shows the coin pack on the gift image, draws the amount from the designer range
// and counts the popup's coin label up to it. It credits nothing: the popup does, after the video.
class _GiftCoinShow : public _BaseGiftShow {
public:
    // textCoin is the popup's level-coin label; the amount's "+" label is the gift image's first child.
    _GiftCoinShow(platform::Image* imageGift, const _DataConfigRandomGiftCoinReceived& data, platform::Label* textCoin,
                  platform::Sprite spritePackCoin);
    // Showing only: no amount can be drawn.
    _GiftCoinShow(platform::Image* imageGift, platform::Sprite spritePackCoin);

    // The coin pack at 0.7 of its size, upright, without a shake.
    void ShowImageGift();
    // Draws A, shows "+A", waits 0.5 s, then counts the coin label from numCoin up in
    // numStepPlusCoin steps of A / numStepPlusCoin, 0.2 s apart, and ends on numCoin + A.
    // Yields A.
    platform::Task<std::int32_t> RandomValueCoinReceived(std::int32_t numCoin);

    static constexpr int kDelayBeforeCountMs = 500;
    static constexpr int kDelayStepMs = 200;

private:
    void SetTextCoin(std::int64_t value);

    _DataConfigRandomGiftCoinReceived _data;
    platform::Handle<platform::Label> _textCoin;
    platform::Handle<platform::Label> _textPlusCoin;
    platform::Sprite _spritePackCoin;
};
