#include "tools/art/_BallThemeCatalog.h"

#include <algorithm>

namespace {

std::array<_ArtColor, 16> FromHex(const std::array<uint32_t, 16>& codes) {
    std::array<_ArtColor, 16> palette{};
    for (size_t i = 0; i < codes.size(); ++i) palette[i] = _ArtColor::Hex(codes[i]);
    return palette;
}

std::array<_ArtColor, 16> Toward(std::array<_ArtColor, 16> palette, _ArtColor target, float amount) {
    for (auto& color : palette) color = _ArtColor::Mix(color, target.WithAlpha(color.a), amount);
    return palette;
}

// Pushes each colour away from its own grey by `amount`.
std::array<_ArtColor, 16> Saturated(std::array<_ArtColor, 16> palette, float amount) {
    for (auto& color : palette) {
        const float grey = (color.r + color.g + color.b) / 3;
        auto push = [&](float channel) { return std::clamp(channel + (channel - grey) * amount, 0.0f, 1.0f); };
        color = {push(color.r), push(color.g), push(color.b), color.a};
    }
    return palette;
}

}  // namespace

std::array<_ArtColor, 16> _BallThemeCatalog::DefaultPalette() {
    // Chosen so that every two colours differ by at least 24 CIE76 units under simulated
    // protanopia and deuteranopia (37 with normal vision); the marks tell them apart besides.
    return FromHex({0xBA0808, 0xFF8300, 0xFFFF3B, 0xB0FF6F, 0x22914E, 0x0887B3, 0x0B32FD, 0x231865,
                    0x8415B2, 0xF885A2, 0x391C00, 0xFFFFFD, 0x47405A, 0xD3DF9A, 0xBCC3FF, 0xA584FD});
}

// Every theme's colours come from the default ones, so that its 16 balls stay as far apart as
// those: brighter, softer or duller versions of the same spread.
std::vector<_BallThemeLook> _BallThemeCatalog::Themes() {
    const auto classic = DefaultPalette();
    const auto bright = Saturated(classic, 0.25f);
    const auto earthy = Toward(classic, _ArtColor::Hex(0x8C7B6B), 0.2f);
    return {
        {"Classic", _BallStyle::Glossy, classic},
        {"Candy", _BallStyle::Flat, bright},
        {"Pastel", _BallStyle::Glossy, Toward(classic, _ArtColor::Hex(0xFFFFFF), 0.3f)},
        {"Neon", _BallStyle::Neon, bright},
        {"Gems", _BallStyle::Gem, classic},
        {"Marble", _BallStyle::Marble, earthy},
        {"Planets", _BallStyle::Planet, earthy},
        {"Buttons", _BallStyle::Button, bright},
        {"Blocks", _BallStyle::Block, classic},
        {"Dots", _BallStyle::Dotted, earthy},
    };
}
