#pragma once
#include <functional>
#include <string>

#include "platform/backend/DrawList.h"
#include "platform/core/Math.h"

namespace platform {

class Camera;
class Scene;

// The 2D world as the main camera sees it: sprite renderers, particles and frame animations of
// active objects, ordered by sorting order, then farther z first, then hierarchy order.
class WorldDrawList {
public:
    // Pixel size of a sprite by name, for animation frames (which name a sprite but carry no size).
    using SpriteSize = std::function<Vec2(const std::string& name)>;

    // Appends the world's commands; nothing without a main camera.
    static void Append(Scene& scene, const SpriteSize& spriteSize, DrawList& out);
};

}  // namespace platform
