#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// One pixel, 8 bits per channel, straight (not premultiplied) alpha.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// A picture in memory: what the art generator paints, what a PNG decodes to and what an
// off-screen frame is read back as. Rows top to bottom.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height) : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
        pixels_(static_cast<size_t>(width_) * height_) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgba8 at(int x, int y) const { return pixels_[Index(x, y)]; }
    void set(int x, int y, Rgba8 pixel) { pixels_[Index(x, y)] = pixel; }

    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }

    bool operator==(const RgbaImage&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace platform
