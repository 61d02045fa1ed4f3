#pragma once
#include <cstdint>

#include "data/_TypeGift.h"

// A gift as shown: its kind and its value, the theme's index or the coin amount.
struct _GiftReceived {
    _TypeGift type = _TypeGift::Coin;
    std::int32_t value = 0;

    bool operator==(const _GiftReceived&) const = default;
};
