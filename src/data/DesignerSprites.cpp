/*
 * Builds sprites from names in designer data, and replaces sizes and scales that are not above 0
 * with the caller's default.
 */
#include "data/DesignerSprites.h"

#include "platform/core/Log.h"

platform::Sprite DesignerSprites::FromName(const std::string& name, platform::Vec2 pixelSize, float pixelsPerUnit,
                                           const std::filesystem::path& file, const std::string& member) {
    if (name.empty())
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member,
                                           " names no sprite; nothing is drawn for it"));
    // An empty name is still given its sprite object, so the caller's list keeps one sprite per
    // name.
    return platform::Sprite(name, pixelSize, pixelsPerUnit);
}

void DesignerSprites::KeepPixelSize(const std::filesystem::path& file, const char* member, platform::Vec2& size,
                                    platform::Vec2 fallback) {
    // Both sides must be above 0, and one bad side replaces the pair: 256 x 0 becomes the whole
    // fallback, not 256 x its height.
    if (size.x > 0 && size.y > 0) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member,
                                       " is not a size above 0; its default is used"));
    size = fallback;
}

void DesignerSprites::KeepPixelsPerUnit(const std::filesystem::path& file, float& pixelsPerUnit, float fallback) {
    // The test is written as what may pass, so a NaN, which fails every comparison, also takes the
    // fallback.
    if (pixelsPerUnit > 0) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(),
                                       ": member pixelsPerUnit is not above 0; its default is used"));
    pixelsPerUnit = fallback;
}
