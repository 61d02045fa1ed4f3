#pragma once
#include <memory>
#include <string>

#include "platform/backend/DrawList.h"
#include "platform/engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class DrawListPainter;
class Input;
class TextPainter;
class TextureCache;

// The player's window: portrait, resizable, drawn through SDL's renderer without vertical sync.
// The screen size (and safe area) follows the window's drawable size. A frame whose draw list
// equals the one on screen is not drawn again, so an idle game costs almost nothing.
class GameWindow : public Renderer {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Hue Tubes";
        std::string icon = "Art/Balls/Classic/Icon.png";  // a sprite name; empty: the system's icon
    };

    // nullptr, with a log line, when no window can be opened (no display).
    static std::unique_ptr<GameWindow> Open(const Options& options);
    ~GameWindow() override;

    // Reads the pending window events: taps and pointer moves go to the input, size changes to the screen.
    // False once the player has closed the window.
    bool PumpEvents(Input& input);
    void Render(Scene& scene) override;

    long framesDrawn() const { return framesDrawn_; }

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer);
    void UpdateScreenSize();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<DrawListPainter> painter_;
    DrawList onScreen_;
    bool mustRedraw_ = true;
    long framesDrawn_ = 0;
};

}  // namespace platform
