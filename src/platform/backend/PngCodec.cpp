/*
 * Converts between image files and RgbaImage, with an SDL surface as the step in between. Load
 * decodes, converts to one fixed byte order and copies the rows out; Save wraps the existing
 * pixels in a surface and encodes from there. Each failure is logged and returned as an empty
 * optional or false.
 */
#include "platform/backend/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"

namespace platform {

std::optional<RgbaImage> PngCodec::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error(Cat("image ", file.string(), " cannot be read: ", IMG_GetError()));
        return std::nullopt;
    }
    // Palette, grey and RGB files all become four bytes a pixel here, which the copy below relies
    // on. The source surface is freed before the check, so the failure path does not leak it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);  // bytes r, g, b, a in memory
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(Cat("image ", file.string(), " cannot be converted: ", SDL_GetError()));
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are located by pitch, which may include padding, and written packed.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.pixels()[static_cast<size_t>(y) * rgba->w], row, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool PngCodec::Save(const std::filesystem::path& file, const RgbaImage& image) {
    if (image.empty()) {
        Log::Error(Cat("image ", file.string(), " not written: the picture is empty"));
        return false;
    }
    // The pixel vector is handed to SDL as raw bytes, so Rgba8 must have no padding.
    static_assert(sizeof(Rgba8) == 4);
    // The surface borrows the image's pixels: freeing it leaves them alone, and the image must
    // live until the encoding is done.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba8*>(image.pixels().data()), image.width(), image.height(), 32, image.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(Cat("image ", file.string(), " not written: ", SDL_GetError()));
        return false;
    }
    const bool written = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!written) Log::Error(Cat("image ", file.string(), " not written: ", IMG_GetError()));
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace platform
