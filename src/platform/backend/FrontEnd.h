#pragma once
#include <filesystem>
#include <memory>

namespace platform {

class AudioPort;
class Engine;

// What the executable needs of the desktop front end: the player's window with its frame loop,
// the window's audio, and an off-screen screenshot of the scene.
class FrontEnd {
public:
    // Opens the window and runs the game in it until it is closed; 0, or 1 when no window can
    // be opened.
    static int RunWindow(Engine& engine);
    // The SDL_mixer backend for a window run.
    static std::unique_ptr<AudioPort> MakeWindowAudio();
    // Draws the scene as it stands off-screen at the given size and writes it as a PNG.
    static bool SaveScreenshot(Engine& engine, const std::filesystem::path& file, int width = 540, int height = 960);
};

}  // namespace platform
