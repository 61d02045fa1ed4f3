#pragma once
#include <filesystem>
#include <memory>

#include "platform/backend/DrawList.h"
#include "platform/backend/RgbaImage.h"
#include "platform/engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class DrawListPainter;
class TextPainter;
class TextureCache;

// Draws the scene into memory through SDL's software renderer, with no display: screenshots
// for tests and for `--headless --screenshot`. Sets the screen size to its own.
class OffscreenRenderer : public Renderer {
public:
    OffscreenRenderer(int width, int height, std::filesystem::path resourceRoot = {});
    ~OffscreenRenderer() override;

    bool ok() const { return renderer_ != nullptr; }
    void Render(Scene& scene) override;
    const DrawList& lastDrawList() const { return last_; }

    RgbaImage Capture() const;
    bool SavePng(const std::filesystem::path& file) const;

    TextureCache& textures() { return *textures_; }
    TextPainter& text() { return *text_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<DrawListPainter> painter_;
    DrawList last_;
};

}  // namespace platform
