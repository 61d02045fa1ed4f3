#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Label;

// A label's runs broken into lines: at each "\n", and at spaces wherever the next word would
// pass the width; a word wider than the width on its own is broken between characters. Sizes are
// in the measure's units (pixels on screen, canvas units for layout checks).
class TextLayout {
public:
    // Size of one line of text at a font size.
    using Measure = std::function<Vec2(const std::string& text, float fontSize)>;

    struct Piece {
        size_t run = 0;  // index into the label's runs
        std::string text;
        float x = 0, width = 0, height = 0;  // x from the line's left edge
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0;
    };

    // fontScale turns the label's font sizes into the measure's units; maxWidth <= 0 breaks
    // only at "\n".
    static std::vector<Line> Lines(const Label& label, float maxWidth, float fontScale, const Measure& measure);
    // The size of the widest line by the height of all lines.
    static Vec2 BlockSize(const std::vector<Line>& lines);
};

}  // namespace platform
