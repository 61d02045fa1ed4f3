/*
 * Replays a draw list on an SDL renderer, one command at a time in list order. Paint clears the
 * target and sends each command to the method for its kind, with text going to a separate painter.
 * Clip rectangle, draw colour and texture tint are state that SDL keeps between calls, so the
 * order of calls matters and each method sets what it depends on.
 */
#include "platform/backend/DrawListPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/TextPainter.h"
#include "platform/backend/TextureCache.h"

namespace platform {

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, TextureCache& textures, TextPainter* text)
    : renderer_(renderer), textures_(textures), text_(text) {}

void DrawListPainter::Paint(const DrawList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The clear is opaque whatever alpha clearColor carries.
    SDL_SetRenderDrawColor(renderer_, list.clearColor.r, list.clearColor.g, list.clearColor.b, 255);
    SDL_RenderClear(renderer_);
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Image: PaintImage(c); break;
            case DrawCommand::Kind::Fill: PaintFill(c); break;
            case DrawCommand::Kind::Text:
                // The text painter may be null; text commands are then skipped and the rest of the
                // frame is still drawn.
                if (text_) text_->Paint(c);
                break;
            case DrawCommand::Kind::Clip: PaintClip(c); break;
        }
    }
    // Lifts a clip the list left open, which would otherwise stay on the renderer and limit later
    // drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::PaintClip(const DrawCommand& c) {
    if (c.width <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds outwards so that partly covered pixels stay inside: x 10.4 with width 20.3 runs from
    // 10 to 31, a width of 21. Taking the ceiling of the width alone could lose the last column.
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    const SDL_Rect clip{x0, y0, std::max(1, static_cast<int>(std::ceil(c.x + c.width)) - x0),
                        std::max(1, static_cast<int>(std::ceil(c.y + c.height)) - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void DrawListPainter::PaintImage(const DrawCommand& c) {
    SDL_Texture* texture = textures_.Get(c.image);
    if (!texture) return;
    // The tint is stored on the texture, which other commands may share through the cache, so it
    // is set for every draw, white included; otherwise the previous command's tint would carry
    // over.
    SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(texture, c.color.a);
    const SDL_FRect dst{c.x, c.y, c.width, c.height};
    SDL_Rect part;
    const SDL_Rect* source = nullptr;
    if (c.u0 != 0 || c.v0 != 0 || c.u1 != 1 || c.v1 != 1) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Both edges are rounded and the size is their difference, so neighbouring parts meet
        // without a gap or overlap. On a 256 pixel wide texture, u0 0.25 and u1 0.5 give x 64 and
        // width 64.
        part = {static_cast<int>(std::lround(c.u0 * w)), static_cast<int>(std::lround(c.v0 * h)), 0, 0};
        part.w = static_cast<int>(std::lround(c.u1 * w)) - part.x;
        part.h = static_cast<int>(std::lround(c.v1 * h)) - part.y;
        // A part that rounds to no pixels is not drawn; passing a null source instead would draw
        // the whole picture.
        if (part.w <= 0 || part.h <= 0) return;
        source = &part;
    }
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, source, &dst);
        return;
    }
    // SDL measures this centre from the destination's top-left corner, as pivotX and pivotY are,
    // so no screen offset is added.
    const SDL_FPoint center{c.pivotX, c.pivotY};
    SDL_RenderCopyExF(renderer_, texture, source, &dst, c.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void DrawListPainter::PaintFill(const DrawCommand& c) {
    if (c.angle == 0) {
        // Paint turns blending off for the clear, so it is switched on here for the fill's alpha
        // to have an effect.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        const SDL_FRect rect{c.x, c.y, c.width, c.height};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    // A turned box: two triangles about the pivot.
    const float radians = c.angle * 3.14159265f / 180.0f, cs = std::cos(radians), sn = std::sin(radians);
    const float px = c.x + c.pivotX, py = c.y + c.pivotY;
    const SDL_Color color{c.color.r, c.color.g, c.color.b, c.color.a};
    SDL_Vertex corners[4];
    const float local[4][2] = {{0, 0}, {c.width, 0}, {c.width, c.height}, {0, c.height}};
    for (int i = 0; i < 4; ++i) {
        const float dx = local[i][0] - c.pivotX, dy = local[i][1] - c.pivotY;
        // With y pointing down, this rotation turns clockwise for positive angles, matching the
        // image path. At 90 degrees about pivot (0, 0), the corner (10, 0) lands at (px, py + 10),
        // directly below the pivot.
        corners[i] = {{px + dx * cs - dy * sn, py + dx * sn + dy * cs}, color, {0, 0}};
    }
    // The two triangles share the diagonal from corner 0 to corner 2 and together cover the box.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, corners, 4, order, 6);
}

}  // namespace platform
