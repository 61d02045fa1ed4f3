#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Textures of one SDL renderer, loaded on first use from PNG files under the resource folder
// by sprite name (the file's path relative to that folder). A name that cannot be loaded is
// logged once and then draws nothing.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::filesystem::path root);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr when the image is missing or unreadable.
    SDL_Texture* Get(const std::string& name);
    // Pixel size of the image; zero when it cannot be loaded.
    Vec2 Size(const std::string& name);

    static std::filesystem::path DefaultRoot();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        Vec2 size;
    };
    const Entry& Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
