#pragma once

namespace platform {

class Scene;

// Draws the scene at the end of a frame; the window and off-screen backends implement it.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;
};

}  // namespace platform
