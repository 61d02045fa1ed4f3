#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/2d/Sprite.h"

// Sprites named in designer data: the art is found by name under the resource folder, and the
// designer file gives each kind of picture its pixel size and scale.
class DesignerSprites {
public:
    // An empty name is logged, naming file and member: that sprite draws nothing.
    static platform::Sprite FromName(const std::string& name, platform::Vec2 pixelSize, float pixelsPerUnit,
                                     const std::filesystem::path& file, const std::string& member);

    // A size or scale that would draw nothing is logged and takes its default.
    static void KeepPixelSize(const std::filesystem::path& file, const char* member, platform::Vec2& size,
                              platform::Vec2 fallback);
    static void KeepPixelsPerUnit(const std::filesystem::path& file, float& pixelsPerUnit, float fallback);
};
