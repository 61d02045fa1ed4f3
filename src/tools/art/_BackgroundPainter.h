#pragma once
#include <string>
#include <vector>

#include "tools/art/_ArtCanvas.h"

// Paints the full-screen backgrounds (portrait 9:16): calm gradients with a faint pattern, dark
// or muted enough that every ball colour stands out on them.
class _BackgroundPainter {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    static std::vector<std::string> Names();
    // Background number index of Names().
    static _ArtCanvas Paint(int index);
};
