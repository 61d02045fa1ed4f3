#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

// The design scenes the game window opens in place of the game: the level designer over the
// design folder's scene, the physics board, and the launch-intent test screen.
class _ToolScenes {
public:
    static constexpr const char* kDesigner = "designer";
    static constexpr const char* kPhysics = "physics";
    static constexpr const char* kIntentTest = "intent-test";

    static bool IsName(std::string_view name);
    // Builds the scene and runs it as the game executable runs the game: in the window, or
    // headless for `frames` frames and then an optional screenshot. The exit status.
    static int Run(std::string_view name, platform::Engine& engine, bool headless, int frames,
                   const std::string& screenshot);
    // False, with a log line, for a name that is not a design scene.
    static bool Build(std::string_view name, platform::Scene& scene);

private:
    static void BuildDesigner(platform::Scene& scene);
    static void BuildPhysics(platform::Scene& scene);
    static void BuildIntentTest(platform::Scene& scene);
};
