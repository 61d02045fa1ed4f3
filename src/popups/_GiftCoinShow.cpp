/*
 * Shows a fixed coin pack sprite and animates a randomly drawn amount onto two labels. The amount
 * is drawn once, up front, and the waits and label writes after it only lead up to that number,
 * which the task then yields. The object must outlive the task, since each step after a wait reads
 * its fields.
 */
#include "popups/_GiftCoinShow.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/Delay.h"

namespace {
constexpr float kScaleCoinPack = 0.7f;

// Gives null for a missing image, an image without children or a first child without a label; the
// "+" text is then skipped.
platform::Label* FirstChildLabel(platform::Image* image) {
    if (!image || image->gameObject().childCount() == 0) return nullptr;
    return image->gameObject().GetChild(0)->GetComponent<platform::Label>();
}
}  // namespace

_GiftCoinShow::_GiftCoinShow(platform::Image* imageGift, const _DataConfigRandomGiftCoinReceived& data,
                             platform::Label* textCoin, platform::Sprite spritePackCoin)
    : _BaseGiftShow(imageGift),
      _data(data),
      _textCoin(textCoin),
      _textPlusCoin(FirstChildLabel(imageGift)),
      _spritePackCoin(std::move(spritePackCoin)) {}

_GiftCoinShow::_GiftCoinShow(platform::Image* imageGift, platform::Sprite spritePackCoin)
    : _BaseGiftShow(imageGift), _spritePackCoin(std::move(spritePackCoin)) {}

void _GiftCoinShow::ShowImageGift() { DisplayGift(_spritePackCoin, 0, kScaleCoinPack, false); }

platform::Task<std::int32_t> _GiftCoinShow::RandomValueCoinReceived(std::int32_t numCoin) {
    const std::int32_t amount = platform::Random::Range(_data.minNumCoinReceived, _data.maxNumCooinReceived);
    if (platform::Label* plus = _textPlusCoin.get()) {
        plus->gameObject().SetActive(true);
        plus->set_text(platform::Cat('+', amount));
    }
    co_await platform::Delay(kDelayBeforeCountMs);
    // At least one step, so a configured 0 does not divide by zero.
    const std::int32_t steps = std::max(_data.numStepPlusCoin, 1);
    // Whole division drops the remainder: 50 coins in 7 steps count up by 7 and reach 49.
    const std::int32_t step = amount / steps;
    for (std::int32_t k = 1; k <= steps; ++k) {
        SetTextCoin(std::int64_t{numCoin} + std::int64_t{step} * k);
        co_await platform::Delay(kDelayStepMs);
    }
    // Writes the exact total, making up the dropped remainder (49 becomes 50 above).
    SetTextCoin(std::int64_t{numCoin} + amount);
    co_return amount;
}

void _GiftCoinShow::SetTextCoin(std::int64_t value) {
    if (platform::Label* label = _textCoin.get()) label->set_text(std::to_string(value));
}
