#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/ui/TextRun.h"

namespace platform {

// Splits label text with <size=N%>...</size> and <color=#RRGGBB[AA]|name>...</color> markup into
// runs. Tags nest; a size percent is of the label's font size, not of the enclosing size. A tag
// left open runs to the end of the text. Anything that is not one of these well-formed tags,
// including a closing tag with nothing open, stays in the text as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or one of: black, blue, green, orange, purple, red, white, yellow.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace platform
