/*
 * Paints shapes given as signed distance functions onto a float canvas with straight alpha, and
 * converts the result to 8-bit pixels. Fills sample the shape at each pixel centre, turn the
 * distance into edge coverage and pass the shader's colour to Blend, which Draw and FillAll use as
 * well. Mask and Downscaled work on the stored pixels directly.
 */
#include "tools/art/_ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace {
// Gives a one-pixel soft edge: a distance of -0.5 or less counts as fully covered, 0 as half, and
// 0.5 or more as not at all.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

_ArtCanvas::_ArtCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, _ArtColor{0, 0, 0, 0}) {}

// Straight-alpha "over": the new colour in front of what the pixel holds.
void _ArtCanvas::Blend(int x, int y, _ArtColor color, float coverage) {
    // Half-transparent white over opaque black gives outAlpha 0.5 + 1 * 0.5 = 1 and channels of
    // 0.5. Dividing by outAlpha keeps the stored colour independent of its alpha.
    const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0) return;
    _ArtColor& dst = pixels_[Index(x, y)];
    const float outAlpha = alpha + dst.a * (1 - alpha);
    if (outAlpha <= 0) return;
    const float keep = dst.a * (1 - alpha);
    dst.r = (color.r * alpha + dst.r * keep) / outAlpha;
    dst.g = (color.g * alpha + dst.g * keep) / outAlpha;
    dst.b = (color.b * alpha + dst.b * keep) / outAlpha;
    dst.a = outAlpha;
}

void _ArtCanvas::Fill(const _ArtShapes::Sdf& shape, const Shader& shader) { FillIn(0, 0, width_, height_, shape, shader); }

void _ArtCanvas::FillIn(int x0, int y0, int x1, int y1, const _ArtShapes::Sdf& shape, const Shader& shader) {
    // Clipping to the canvas lets callers pass a box that sticks out; one wholly outside leaves
    // the loops empty. The upper bounds are exclusive.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float coverage = Coverage(shape(px, py));
            if (coverage > 0) Blend(x, y, shader(px, py), coverage);
        }
}

void _ArtCanvas::Fill(const _ArtShapes::Sdf& shape, _ArtColor color) {
    Fill(shape, [color](float, float) { return color; });
}

void _ArtCanvas::FillIn(int x0, int y0, int x1, int y1, const _ArtShapes::Sdf& shape, _ArtColor color) {
    FillIn(x0, y0, x1, y1, shape, [color](float, float) { return color; });
}

void _ArtCanvas::FillAll(const Shader& shader) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Blend(x, y, shader(x + 0.5f, y + 0.5f), 1);
}

void _ArtCanvas::Draw(const _ArtCanvas& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x) {
            const int tx = left + x, ty = top + y;
            // Parts of the other canvas that fall outside this one are dropped, so left and top
            // may be negative.
            if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) Blend(tx, ty, other.at(x, y), 1);
        }
}

_ArtCanvas _ArtCanvas::Downscaled(int width, int height) const {
    _ArtCanvas small(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each target pixel averages a block of source pixels. Going from 5 to 2 wide, the
            // blocks are columns 0-1 and 2-4. The max keeps a block at least one pixel wide when
            // the target is larger than the source.
            const int x0 = x * width_ / width, x1 = std::max(x0 + 1, (x + 1) * width_ / width);
            const int y0 = y * height_ / height, y1 = std::max(y0 + 1, (y + 1) * height_ / height);
            _ArtColor sum{0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const _ArtColor c = at(sx, sy);
                    // Colours are weighted by alpha, so transparent pixels do not tint the edges.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            const float count = static_cast<float>((x1 - x0) * (y1 - y0));
            // Colour is divided by the summed alpha, but alpha by the pixel count: one opaque red
            // pixel among four gives pure red at alpha 0.25. A wholly transparent block keeps the
            // initial zeros.
            if (sum.a > 0) small.pixels_[small.Index(x, y)] = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count};
        }
    return small;
}

void _ArtCanvas::Mask(const _ArtShapes::Sdf& shape) {
    // Only alpha is scaled, so the colour stays and repeated masks multiply.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) pixels_[Index(x, y)].a *= Coverage(shape(x + 0.5f, y + 0.5f));
}

platform::RgbaImage _ArtCanvas::ToImage() const {
    platform::RgbaImage image(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const _ArtColor c = at(x, y);
            // Tested after rounding, so a faint alpha such as 0.001 also counts as transparent.
            const uint8_t alpha = ToByte(c.a);
            // Fully transparent pixels are stored as transparent black so equal pictures compare equal.
            image.set(x, y, alpha == 0 ? platform::Rgba8{} : platform::Rgba8{ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha});
        }
    return image;
}
