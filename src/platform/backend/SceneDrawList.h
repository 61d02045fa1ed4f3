#pragma once
#include "platform/backend/DrawList.h"

namespace platform {

class Scene;
class TextPainter;
class TextureCache;

// A frame's draw list: the world through the main camera, then the UI canvases on top.
class SceneDrawList {
public:
    static DrawList Build(Scene& scene, TextureCache& textures, TextPainter* text);
};

}  // namespace platform
