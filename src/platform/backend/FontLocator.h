#pragma once
#include <filesystem>
#include <optional>

namespace platform {

// Finds the UI font: the file named by the setting (HUETUBES_FONT in the environment, or
// SetOverride) when it exists, else DejaVu Sans Bold from Debian's fonts-dejavu-core on the
// standard font paths.
class FontLocator {
public:
    static void SetOverride(std::filesystem::path file) { override_ = std::move(file); }
    static std::optional<std::filesystem::path> Find();

private:
    static inline std::filesystem::path override_;
};

}  // namespace platform
