#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/backend/DrawCommand.h"
#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Text through SDL_ttf: measures runs for layout and draws text commands. Rendered runs are
// kept as textures, so text that stays on screen costs one copy per frame. Without a font it
// logs once and measures and draws nothing.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, const std::optional<std::filesystem::path>& fontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool hasFont() const { return !fontFile_.empty(); }
    // Width and height in pixels of one line of text at the size.
    Vec2 Measure(const std::string& text, float fontSize);
    void Paint(const DrawCommand& command);

private:
    TTF_Font* Font(float fontSize);
    SDL_Texture* Texture(const std::string& text, int size, Rgba8 color);

    using Key = std::tuple<std::string, int, uint8_t, uint8_t, uint8_t>;
    static constexpr size_t kMaxTextures = 512;

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, SDL_Texture*> textures_;
};

}  // namespace platform
