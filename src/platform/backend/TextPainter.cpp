/*
 * Measures and draws text with SDL_ttf, caching opened fonts by pixel size and rendered strings as
 * textures. Measure and Paint both get their font through Font, so layout and drawing agree on the
 * size. If there is no font file or SDL_ttf fails to start, fontFile_ stays empty, Font returns
 * null, and text measures as zero and is not drawn.
 */
#include "platform/backend/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {
// Rounds to the nearest whole pixel, at least 1: 17.5 gives 18 and 0.3 gives 1.
int PixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, const std::optional<std::filesystem::path>& fontFile)
    : renderer_(renderer) {
    if (!fontFile) {
        Log::Error("no UI font found (install fonts-dejavu-core or set HUETUBES_FONT); text is not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(Cat("SDL_ttf cannot start: ", TTF_GetError(), "; text is not drawn"));
        return;
    }
    ttfStarted_ = true;
    fontFile_ = *fontFile;
}

// Fonts must be closed before SDL_ttf quits. Failed sizes are stored as null and skipped.
TextPainter::~TextPainter() {
    for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();  // reference-counted by SDL_ttf
}

// Sizes that round alike share a font, such as 17.6 and 18.2. A failed open is cached as null too,
// so it is logged once per size rather than on every frame.
TTF_Font* TextPainter::Font(float fontSize) {
    if (fontFile_.empty()) return nullptr;
    const int size = PixelSize(fontSize);
    if (auto found = fonts_.find(size); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
    if (!font) Log::Error(Cat("font ", fontFile_.string(), " cannot be opened: ", TTF_GetError()));
    fonts_[size] = font;
    return font;
}

Vec2 TextPainter::Measure(const std::string& text, float fontSize) {
    TTF_Font* font = Font(fontSize);
    if (!font) return {};
    int w = 0, h = 0;
    // Empty text has no width but keeps the height of a line, so an empty label still takes up its
    // row.
    if (text.empty()) return {0, static_cast<float>(TTF_FontHeight(font))};
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Alpha is left out of the key and the text is rendered opaque, so a fading label reuses one
// texture instead of making one for each alpha value.
SDL_Texture* TextPainter::Texture(const std::string& text, int size, Rgba8 color) {
    const Key key{text, size, color.r, color.g, color.b};
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    TTF_Font* font = Font(static_cast<float>(size));
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The whole cache is dropped before the new texture goes in, so the one returned survives.
    // Earlier pointers from this method are then dead, so they must not be kept across calls.
    if (textures_.size() >= kMaxTextures) {  // text that changes every frame must not grow without end
        for (auto& [oldKey, old] : textures_) SDL_DestroyTexture(old);
        textures_.clear();
    }
    textures_[key] = texture;
    return texture;
}

void TextPainter::Paint(const DrawCommand& c) {
    if (c.text.empty() || c.color.a == 0) return;
    SDL_Texture* texture = Texture(c.text, PixelSize(c.fontSize), c.color);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Set on every paint, because the texture is shared by commands of the same text and colour
    // that may differ in alpha.
    SDL_SetTextureAlphaMod(texture, c.color.a);
    // Uses the texture's own size, so the glyphs are not stretched; x and y are the top-left
    // corner.
    const SDL_FRect dst{c.x, c.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

}  // namespace platform
