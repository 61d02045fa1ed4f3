#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/engine/Scene.h"

namespace platform {
class Label;
}

// The few UI pieces the design scenes show: plain-text labels and labelled buttons on one
// screen canvas of 1080 x 1920 reference units, positions from the screen's centre.
class _ToolSceneUi {
public:
    static constexpr const char* kCanvasName = "ToolCanvas";

    // A camera looking at the board from the front, as the game's.
    static void AddCamera(platform::Scene& scene);
    static platform::GameObject* Canvas(platform::Scene& scene);
    // Markup in `text` is shown as written.
    static platform::GameObject* Label(platform::Scene& scene, const std::string& text, platform::Vec2 position,
                                       float fontSize = 40, platform::Vec2 size = {1000, 120});
    static platform::GameObject* Button(platform::Scene& scene, const std::string& text, platform::Vec2 position,
                                        std::function<void()> onClick);
};
