#pragma once
#include <functional>
#include <string>

#include "platform/backend/DrawLayer.h"
#include "platform/backend/DrawList.h"
#include "platform/core/Math.h"

namespace platform {

class Camera;
class Scene;

// The 2D world as the main camera sees it: sprite renderers, particles and frame animations of
// active objects, ordered by sorting order, then farther z first, then hierarchy order.
// Screen-space-camera canvases join that order as layers of their own (see SceneDrawList).
class WorldDrawList {
public:
    // Pixel size of a sprite by name, for animation frames (which name a sprite but carry no size).
    using SpriteSize = std::function<Vec2(const std::string& name)>;

    // Appends the world's commands in draw order; nothing without a main camera.
    static void Append(Scene& scene, const SpriteSize& spriteSize, DrawList& out);
    // The world's layers in hierarchy order, not yet sorted, and the camera's clear colour in
    // out.clearColor; false without a main camera.
    static bool Collect(Scene& scene, const SpriteSize& spriteSize, std::vector<DrawLayer>& layers, DrawList& out);
    // Sorts layers into draw order (stable, so hierarchy order breaks ties) and appends them.
    static void AppendSorted(std::vector<DrawLayer>& layers, DrawList& out);
};

}  // namespace platform
