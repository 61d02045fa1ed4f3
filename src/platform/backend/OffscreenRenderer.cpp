/*
 * Renders scenes with SDL's software renderer into a surface in memory, which can then be copied
 * out as an image or saved as PNG. The constructor creates the surface, the renderer on it and the
 * painters; Render builds and paints a draw list, keeping it for inspection; Capture reads the
 * surface back. Unlike a window, it paints on every call.
 */
#include "platform/backend/OffscreenRenderer.h"

#include <SDL.h>

#include <cstring>

#include "platform/backend/DrawListPainter.h"
#include "platform/backend/FontLocator.h"
#include "platform/backend/PngCodec.h"
#include "platform/backend/SceneDrawList.h"
#include "platform/backend/TextPainter.h"
#include "platform/backend/TextureCache.h"
#include "platform/core/Log.h"
#include "platform/engine/Screen.h"

namespace platform {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::filesystem::path resourceRoot) {
    if (resourceRoot.empty()) resourceRoot = TextureCache::DefaultRoot();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches both failures, since without a surface renderer_ is still null. Construction carries
    // on, so the texture and text accessors have objects to return; callers learn of the failure
    // through ok().
    if (!renderer_) Log::Error(Cat("off-screen renderer cannot start: ", SDL_GetError()));
    Screen::SetSize(width, height);
    textures_ = std::make_unique<TextureCache>(renderer_, std::move(resourceRoot));
    text_ = std::make_unique<TextPainter>(renderer_, FontLocator::Find());
    painter_ = std::make_unique<DrawListPainter>(renderer_, *textures_, text_.get());
}

// Works from the users down to what they use: painters and their textures, then the renderer, then
// the surface it draws into.
OffscreenRenderer::~OffscreenRenderer() {
    painter_.reset();
    text_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(Scene& scene) {
    if (!renderer_) return;
    last_ = SceneDrawList::Build(scene, *textures_, text_.get());
    painter_->Paint(last_);
    // SDL may hold draw calls back until the present, so the surface is complete only after this.
    SDL_RenderPresent(renderer_);
}

RgbaImage OffscreenRenderer::Capture() const {
    if (!surface_) return {};
    RgbaImage image(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    // Copied row by row because a surface row may be padded (pitch), while image rows are packed
    // at width * 4 bytes.
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(&image.pixels()[static_cast<size_t>(y) * surface_->w],
                    static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                    static_cast<size_t>(surface_->w) * 4);
    SDL_UnlockSurface(surface_);
    return image;
}

// Without a surface the capture is empty, which Save logs and refuses, so the result is false.
bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const { return PngCodec::Save(file, Capture()); }

}  // namespace platform
