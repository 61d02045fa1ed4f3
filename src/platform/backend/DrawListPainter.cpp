#include "platform/backend/DrawListPainter.h"

#include <SDL.h>

#include "platform/backend/TextPainter.h"
#include "platform/backend/TextureCache.h"

namespace platform {

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, TextureCache& textures, TextPainter* text)
    : renderer_(renderer), textures_(textures), text_(text) {}

void DrawListPainter::Paint(const DrawList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, list.clearColor.r, list.clearColor.g, list.clearColor.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Image: PaintImage(c); break;
            case DrawCommand::Kind::Fill: PaintFill(c); break;
            case DrawCommand::Kind::Text:
                if (text_) text_->Paint(c);
                break;
        }
    }
}

void DrawListPainter::PaintImage(const DrawCommand& c) {
    SDL_Texture* texture = textures_.Get(c.image);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(texture, c.color.a);
    const SDL_FRect dst{c.x, c.y, c.width, c.height};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    const SDL_FPoint center{c.pivotX, c.pivotY};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, c.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void DrawListPainter::PaintFill(const DrawCommand& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
    const SDL_FRect rect{c.x, c.y, c.width, c.height};
    SDL_RenderFillRectF(renderer_, &rect);
}

}  // namespace platform
