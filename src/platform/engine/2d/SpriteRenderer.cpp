/*
 * Computes the world box around a sprite by transforming its four local corners and taking their
 * extremes.
 */
#include "platform/engine/2d/SpriteRenderer.h"

#include <algorithm>

namespace platform {

Rect SpriteRenderer::bounds() const {
    const Transform& t = transform();
    if (sprite_.empty()) {
        const Vec3 p = t.position();
        return {p.x, p.y, 0, 0};
    }
    const Vec2 size = sprite_.worldSize();
    // The pivot sits at the local origin: a 2 x 1 sprite with a centred pivot starts at (-1,
    // -0.5).
    const Vec2 low{-sprite_.pivot().x * size.x, -sprite_.pivot().y * size.y};
    const Vec2 corners[4] = {low, {low.x + size.x, low.y}, {low.x, low.y + size.y}, low + size};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        // Under rotation or a negative scale any corner can become an extreme, so all four are
        // compared.
        const Vec3 w = t.TransformPoint(corners[i]);
        minX = i == 0 ? w.x : std::min(minX, w.x);
        minY = i == 0 ? w.y : std::min(minY, w.y);
        maxX = i == 0 ? w.x : std::max(maxX, w.x);
        maxY = i == 0 ? w.y : std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
