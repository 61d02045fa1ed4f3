/*
 * Turns sprite names into SDL textures, trying each name once. Get and Size both go through Load,
 * which keeps one entry per name; a name that fails keeps its empty entry, so later calls neither
 * read the file nor log again. The destructor destroys the textures, so the cache has to go before
 * its renderer does.
 */
#include "platform/backend/TextureCache.h"

#include <SDL.h>

#include "platform/backend/PngCodec.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

namespace platform {
TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path root)
    : renderer_(renderer), root_(std::move(root)) {}

TextureCache::~TextureCache() {
    for (auto& [name, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

std::filesystem::path TextureCache::DefaultRoot() { return Resources::Default().root(); }

SDL_Texture* TextureCache::Get(const std::string& name) { return Load(name).texture; }

Vec2 TextureCache::Size(const std::string& name) { return Load(name).size; }

const TextureCache::Entry& TextureCache::Load(const std::string& name) {
    if (auto found = entries_.find(name); found != entries_.end()) return found->second;
    // Inserted before loading, so each early return leaves a null texture and zero size
    // remembered. References into an unordered_map survive rehashing, so the returned entry stays
    // valid as others are added.
    Entry& entry = entries_[name];
    if (!Resources::IsSafeRelativePath(name)) {  // sprite names come from content
        Log::Error(Cat("sprite \"", name, "\" is not a path inside the resource folder; it is not drawn"));
        return entry;
    }
    const std::optional<RgbaImage> image = PngCodec::Load(root_ / name);
    if (!image) return entry;  // PngCodec logged it
    // The surface borrows the image's pixels instead of copying them, so image must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image->pixels().data()), image->width(),
                                                              image->height(), 32, image->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (!entry.texture) {
        Log::Error(Cat("sprite \"", name, "\" cannot be made a texture: ", SDL_GetError()));
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    entry.size = {static_cast<float>(image->width()), static_cast<float>(image->height())};
    return entry;
}

}  // namespace platform
