#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/2d/Sprite.h"

namespace platform {

// Draws a sprite at its object's world transform. Renderers draw lower sorting orders first,
// so a higher order is on top; the colour tints the image and its alpha fades it.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void set_sprite(Sprite sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }

    // World-space axis-aligned box around the drawn sprite, through the object's scale and
    // rotation; an empty box at the object's position when there is no sprite.
    Rect bounds() const;

private:
    Sprite sprite_;
    Color color_ = Color::White();
    int sortingOrder_ = 0;
};

}  // namespace platform
