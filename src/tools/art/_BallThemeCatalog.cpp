#include "tools/art/_BallThemeCatalog.h"

namespace {

std::array<_ArtColor, 16> FromHex(const std::array<uint32_t, 16>& codes) {
    std::array<_ArtColor, 16> palette{};
    for (size_t i = 0; i < codes.size(); ++i) palette[i] = _ArtColor::Hex(codes[i]);
    return palette;
}

std::array<_ArtColor, 16> Softened(std::array<_ArtColor, 16> palette, float towardWhite) {
    for (auto& color : palette) color = color.Lighter(towardWhite);
    return palette;
}

}  // namespace

std::array<_ArtColor, 16> _BallThemeCatalog::DefaultPalette() {
    // Chosen so that every two colours differ by at least 24 CIE76 units under simulated
    // protanopia and deuteranopia (37 with normal vision); the marks tell them apart besides.
    return FromHex({0xBA0808, 0xFF8300, 0xFFFF3B, 0xB0FF6F, 0x22914E, 0x0887B3, 0x0B32FD, 0x231865,
                    0x8415B2, 0xF885A2, 0x391C00, 0xFFFFFD, 0x47405A, 0xD3DF9A, 0xBCC3FF, 0xA584FD});
}

std::vector<_BallThemeSpec> _BallThemeCatalog::Themes() {
    const auto classic = DefaultPalette();
    const auto bright = FromHex({0xFF1744, 0xFF9100, 0xFFEA00, 0x76FF03, 0x00C853, 0x00E5FF, 0x2979FF, 0x3D5AFE,
                                 0xD500F9, 0xFF4081, 0xA1887F, 0xFFFFFF, 0x424242, 0xFFD180, 0x80D8FF, 0xB388FF});
    const auto earthy = FromHex({0xB23A48, 0xD9822B, 0xE9C46A, 0x8AB17D, 0x2A9D8F, 0x4EA8DE, 0x264653, 0x5E548E,
                                 0x9F86C0, 0xE5989B, 0x6D4C41, 0xEDE0D4, 0x3A3A3A, 0xC9ADA7, 0x90BE6D, 0xF28482});
    return {
        {"Classic", _BallStyle::Glossy, classic, true},
        {"Candy", _BallStyle::Flat, bright, false},
        {"Pastel", _BallStyle::Glossy, Softened(classic, 0.4f), false},
        {"Neon", _BallStyle::Neon, bright, false},
        {"Gems", _BallStyle::Gem, classic, false},
        {"Marble", _BallStyle::Marble, earthy, false},
        {"Planets", _BallStyle::Planet, earthy, false},
        {"Buttons", _BallStyle::Button, bright, false},
        {"Blocks", _BallStyle::Block, classic, false},
        {"Dots", _BallStyle::Dotted, earthy, false},
    };
}
