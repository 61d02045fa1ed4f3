#pragma once
#include <cstdint>

#include "popups/shop/_StateItem.h"

// A shop cell as its list sees it.
class _ISetStateable {
public:
    virtual ~_ISetStateable() = default;
    virtual std::int32_t indexTheme() const = 0;
    virtual void set_indexTheme(std::int32_t value) = 0;
    virtual void SetStateItem(_StateItem state) = 0;
    virtual void OnClickChooseTheme() = 0;
};
