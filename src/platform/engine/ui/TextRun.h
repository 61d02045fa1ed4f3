#pragma once
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace platform {

// A stretch of rich text drawn in one style.
struct TextRun {
    std::string text;
    float sizePercent = 100;     // of the label's font size
    std::optional<Color> color;  // none: the label's colour

    bool operator==(const TextRun&) const = default;
};

}  // namespace platform
