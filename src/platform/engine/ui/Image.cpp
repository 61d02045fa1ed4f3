/*
 * Derives what an image shows from its stored state: the tinted colour and, for a filled image,
 * the shortened rectangle.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/RectTransform.h"

namespace platform {

// NaN is caught first because clamp compares false against it and would hand it back.
void Image::set_fillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f); }

Color Image::shownColor() const {
    const Color c = color();
    return {c.r * stateTint_.r, c.g * stateTint_.g, c.b * stateTint_.b, c.a * stateTint_.a};
}

Rect Image::DrawnLocalRect() const {
    const auto* rt = GetComponent<RectTransform>();
    Rect r = rt ? rt->rect() : Rect{};
    if (type_ != Type::Filled) return r;
    const bool fromEnd = fillOrigin_ == FillOrigin::End;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float drawn = r.width * fillAmount_;
        // Must run before the width is overwritten: with width 200 and amount 0.25, x moves by 150
        // and the right edge stays put.
        if (fromEnd) r.x += r.width - drawn;
        r.width = drawn;
    } else {
        const float drawn = r.height * fillAmount_;
        if (fromEnd) r.y += r.height - drawn;
        r.height = drawn;
    }
    return r;
}

}  // namespace platform
