#pragma once
#include "platform/backend/DrawList.h"

namespace platform {

class Scene;
class TextPainter;
class TextureCache;

// A frame's draw list: the world through the main camera (with camera-mode canvases among its
// sprites), then the overlay canvases, then whatever the ads network shows over the game.
class SceneDrawList {
public:
    static DrawList Build(Scene& scene, TextureCache& textures, TextPainter* text);
};

}  // namespace platform
