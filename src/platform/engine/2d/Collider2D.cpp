#include "platform/engine/2d/Collider2D.h"

namespace platform {

bool Collider2D::HasDegenerateTransform() const {
    // Each level of the hierarchy scales areas by its x scale times its y scale (rotation
    // keeps areas), so the world map is invertible exactly when that product is non-zero.
    const Vec3 scale = transform().lossyScale();
    return scale.x * scale.y == 0;
}

}  // namespace platform
