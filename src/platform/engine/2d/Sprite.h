#pragma once
#include <string>

#include "platform/core/Math.h"

namespace platform {

// An image asset as the game refers to it: the name a renderer looks its texture up by, its
// size in pixels, how many pixels make one world unit, and the pivot (0..1 of the size, from
// the bottom-left corner) that stands at the owning object's position. A default sprite names
// no image and draws nothing.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name, Vec2 pixelSize, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f})
        : name_(std::move(name)), pixelSize_(pixelSize), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    Vec2 pixelSize() const { return pixelSize_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }

    // Size in world units at scale 1.
    Vec2 worldSize() const {
        if (pixelsPerUnit_ <= 0) return {};
        return {pixelSize_.x / pixelsPerUnit_, pixelSize_.y / pixelsPerUnit_};
    }

    bool operator==(const Sprite&) const = default;

private:
    std::string name_;
    Vec2 pixelSize_;
    float pixelsPerUnit_ = 100;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace platform
