#pragma once

namespace platform {

class Engine;
class GameWindow;

// The player's frame loop: window events, one engine step drawn into the window, then sleep
// until the next frame at the engine's target frame rate, until the window is closed.
class WindowLoop {
public:
    static void Run(Engine& engine, GameWindow& window);
};

}  // namespace platform
