#pragma once
#include "platform/backend/DrawList.h"

struct SDL_Renderer;

namespace platform {

class TextPainter;
class TextureCache;

// Runs a frame's draw commands on an SDL renderer (the window's or an off-screen one).
class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, TextureCache& textures, TextPainter* text);

    void Paint(const DrawList& list);

private:
    void PaintImage(const DrawCommand& c);
    void PaintFill(const DrawCommand& c);
    void PaintClip(const DrawCommand& c);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextPainter* text_;
};

}  // namespace platform
