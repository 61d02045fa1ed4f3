#pragma once
#include <string>

#include "platform/backend/RgbaImage.h"

namespace platform {

// One thing to draw, in screen pixels (origin top-left, y down), already placed by the camera
// or the UI layout. The renderer runs a frame's commands in order; two frames with equal
// command lists look the same, which lets the window skip drawing an unchanged frame.
struct DrawCommand {
    // Clip: later commands draw only inside the rect (no rect, width <= 0: the whole screen).
    enum class Kind : uint8_t { Image, Fill, Text, Clip };

    Kind kind = Kind::Image;
    std::string image;  // Image: the sprite's name (its resource path)
    float x = 0, y = 0, width = 0, height = 0;
    float angle = 0;  // degrees, clockwise on screen, about (pivotX, pivotY) inside the rect
    float pivotX = 0, pivotY = 0;
    bool flipX = false, flipY = false;
    Rgba8 color{255, 255, 255, 255};  // tint and alpha
    // Image: the part of the picture drawn, as fractions of its size from the top-left.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;

    // Text: the run's text and font size in pixels; x, y is the run's top-left corner.
    std::string text;
    float fontSize = 0;

    bool operator==(const DrawCommand&) const = default;
};

}  // namespace platform
