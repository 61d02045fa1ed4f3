#pragma once
#include <filesystem>
#include <optional>

#include "platform/backend/RgbaImage.h"

namespace platform {

// PNG files to and from memory, through SDL_image. Failures are logged with the file name.
class PngCodec {
public:
    static std::optional<RgbaImage> Load(const std::filesystem::path& file);
    static bool Save(const std::filesystem::path& file, const RgbaImage& image);
};

}  // namespace platform
