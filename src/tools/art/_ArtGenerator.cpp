/*
 * Collects the output of the painters and the sound synthesiser as pairs of path and content, then
 * writes them to disk. The pictures, the sound files and the catalogue take their paths from the
 * same helpers and constants, which keeps the catalogue's entries in step with the written files.
 * Pictures and files are built in memory, and nothing reaches the disk until WriteAll goes through
 * the three lists.
 */
#include "tools/art/_ArtGenerator.h"

#include <cstdio>
#include <fstream>

#include "platform/backend/PngCodec.h"
#include "platform/core/Log.h"
#include "tools/art/_BackgroundPainter.h"
#include "tools/art/_BallPainter.h"
#include "tools/art/_BallThemeCatalog.h"
#include "tools/art/_EffectPainter.h"
#include "tools/art/_GiftBoxPainter.h"
#include "tools/art/_HudPainter.h"
#include "tools/art/_LaunchArtPainter.h"
#include "tools/art/_LevelSelectPainter.h"
#include "tools/art/_PopupCompletePainter.h"
#include "tools/art/_PopupPainter.h"
#include "tools/art/_SettingsArtPainter.h"
#include "tools/art/_ShopPainter.h"
#include "tools/art/_SoundSynth.h"
#include "tools/art/_TubePainter.h"
#include "tools/art/_TutorialPainter.h"

namespace {

// Pads to at least two digits: 1 gives "01" and 16 stays "16".
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Three balls of the theme in a little heap: its picture in the shop and in gifts.
_ArtCanvas BallThemeIcon(const _BallThemeLook& theme) {
    _ArtCanvas icon(128, 128);
    const int size = 60;
    // Indices into the theme's palette, which must therefore hold at least seven colours here and
    // sixteen for BallPictures.
    const int colours[] = {6, 0, 2};
    // Top-left corners, drawn in order, so later balls cover earlier ones. The third spans y 12 to
    // 72 and overlaps the lower pair, which starts at y 58, by 14 rows.
    const int places[][2] = {{8, 58}, {60, 58}, {34, 12}};
    for (int i = 0; i < 3; ++i)
        icon.Draw(_BallPainter::Paint(theme.style, theme.palette[colours[i]], colours[i], size),
                  places[i][0], places[i][1]);
    return icon;
}

_ArtCanvas BackgroundIcon(const _ArtCanvas& background) {
    _ArtCanvas icon = background.Downscaled(108, 192);
    // The half sizes equal the centre, so the box spans the whole 108 x 192 icon and the mask cuts
    // away just the corners, rounded by 12 pixels.
    icon.Mask(_ArtShapes::RoundedBox(54, 96, 54, 96, 12));
    return icon;
}

// Nothing is escaped, so the text must not contain quotes, backslashes or control characters.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Built by hand with fixed order and spacing, so equal input gives identical text. Entries on
// their own line are followed by a comma except the last; entries sharing a line are preceded by
// one except the first.
std::string Catalogue() {
    std::string json = "{\n  \"pixelsPerUnit\": 100,\n  \"ballThemes\": [\n";
    const auto themes = _BallThemeCatalog::Themes();
    for (size_t t = 0; t < themes.size(); ++t) {
        json += "    {\"name\": " + Quoted(themes[t].name) + ", \"icon\": " + Quoted(_ArtGenerator::BallIconPath(themes[t].name)) +
                ", \"balls\": [";
        // The count must match the loop in BallPictures, or the catalogue and the painted balls
        // would no longer agree.
        for (int c = 0; c < 16; ++c) json += (c ? ", " : "") + Quoted(_ArtGenerator::BallPath(themes[t].name, c));
        json += std::string("]}") + (t + 1 < themes.size() ? ",\n" : "\n");
    }
    json += "  ],\n  \"tubeThemes\": [\n";
    const auto tubes = _TubePainter::Themes();
    for (size_t t = 0; t < tubes.size(); ++t)
        json += "    {\"name\": " + Quoted(tubes[t].name) + ", \"sprite\": " + Quoted(_ArtGenerator::TubePath(tubes[t].name)) +
                "}" + (t + 1 < tubes.size() ? ",\n" : "\n");
    json += "  ],\n  \"backgrounds\": [\n";
    const auto names = _BackgroundPainter::Names();
    for (size_t b = 0; b < names.size(); ++b)
        json += "    {\"name\": " + Quoted(names[b]) + ", \"sprite\": " + Quoted(_ArtGenerator::BackgroundPath(names[b])) +
                ", \"icon\": " + Quoted(_ArtGenerator::BackgroundIconPath(names[b])) + "}" + (b + 1 < names.size() ? ",\n" : "\n");
    json += "  ],\n  \"effects\": {\"coin\": " + Quoted(_ArtGenerator::kCoinPath) + ", \"sparkle\": " +
            Quoted(_ArtGenerator::kSparklePath) + ", \"softDot\": " + Quoted(_ArtGenerator::kSoftDotPath) + "},\n";
    json += "  \"sounds\": [";
    const auto sounds = _SoundSynth::All();
    for (size_t s = 0; s < sounds.size(); ++s) json += (s ? ", " : "") + Quoted(_ArtGenerator::SoundPath(sounds[s].name));
    json += "]\n}\n";
    return json;
}

}  // namespace

std::string _ArtGenerator::BallPath(const std::string& theme, int colour) {
    // Colours count from 0 in code and from 1 in file names, so colour 15 becomes Ball16.png.
    return "Art/Balls/" + theme + "/Ball" + TwoDigits(colour + 1) + ".png";
}
std::string _ArtGenerator::BallIconPath(const std::string& theme) { return "Art/Balls/" + theme + "/Icon.png"; }
std::string _ArtGenerator::TubePath(const std::string& theme) { return "Art/Tubes/" + theme + ".png"; }
std::string _ArtGenerator::BackgroundPath(const std::string& name) { return "Art/Backgrounds/" + name + ".png"; }
// The suffix follows the name directly, as in NightIcon.png beside Night.png, so no background may
// be named like another one plus "Icon".
std::string _ArtGenerator::BackgroundIconPath(const std::string& name) { return "Art/Backgrounds/" + name + "Icon.png"; }
std::string _ArtGenerator::SoundPath(const std::string& name) { return "Sounds/" + name + ".wav"; }

std::vector<_ArtGenerator::Picture> _ArtGenerator::BallPictures() {
    std::vector<Picture> pictures;
    for (const _BallThemeLook& theme : _BallThemeCatalog::Themes()) {
        for (int c = 0; c < 16; ++c)
            pictures.push_back({BallPath(theme.name, c),
                                _BallPainter::Paint(theme.style, theme.palette[c], c, kBallSize).ToImage()});
        pictures.push_back({BallIconPath(theme.name), BallThemeIcon(theme).ToImage()});
    }
    return pictures;
}

std::vector<_ArtGenerator::Picture> _ArtGenerator::OtherPictures() {
    std::vector<Picture> pictures;
    for (const _TubeThemeLook& theme : _TubePainter::Themes())
        pictures.push_back({TubePath(theme.name), _TubePainter::Paint(theme).ToImage()});
    const auto names = _BackgroundPainter::Names();
    for (size_t b = 0; b < names.size(); ++b) {
        // Painted once and used for both the full picture and its icon. The index is the position
        // in Names(), which ties the picture to its file name.
        const _ArtCanvas background = _BackgroundPainter::Paint(static_cast<int>(b));
        pictures.push_back({BackgroundPath(names[b]), background.ToImage()});
        pictures.push_back({BackgroundIconPath(names[b]), BackgroundIcon(background).ToImage()});
    }
    pictures.push_back({kCoinPath, _EffectPainter::Coin(64).ToImage()});
    pictures.push_back({kSparklePath, _EffectPainter::Sparkle(32).ToImage()});
    pictures.push_back({kSoftDotPath, _EffectPainter::SoftDot(16).ToImage()});
    for (const _ShopPainter::Named& shop : _ShopPainter::All()) pictures.push_back({shop.path, shop.canvas.ToImage()});
    // These painters return canvases with their paths, which still need converting. The pointer
    // type is deduced from the braced list, so a function with another signature cannot join it.
    for (auto* painted : {&_TutorialPainter::Pictures, &_LevelSelectPainter::Pictures, &_GiftBoxPainter::Pictures,
                          &_PopupCompletePainter::Pictures})
        for (const auto& [path, canvas] : (*painted)()) pictures.push_back({path, canvas.ToImage()});
    pictures.push_back({_LaunchArtPainter::kSplashPath, _LaunchArtPainter::Splash(540, 960).ToImage()});
    pictures.push_back({_LaunchArtPainter::kIconPath, _LaunchArtPainter::Icon(_LaunchArtPainter::kIconSize).ToImage()});
    // These painters already return finished pictures in a temporary list that lives as long as
    // the loop, so each one can be moved out instead of copied.
    for (auto* painted : {&_PopupPainter::Pictures, &_HudPainter::Pictures, &_SettingsArtPainter::Pictures})
        for (Picture& picture : (*painted)()) pictures.push_back(std::move(picture));
    return pictures;
}

std::vector<_ArtGenerator::File> _ArtGenerator::Files() {
    std::vector<File> files;
    for (const auto& named : _SoundSynth::All()) files.push_back({SoundPath(named.name), _WavFile::Encode(named.sound)});
    const std::string catalogue = Catalogue();
    // The inner braces select the vector's iterator constructor, which copies the text byte by
    // byte without a terminating zero.
    files.push_back({kCataloguePath, {catalogue.begin(), catalogue.end()}});
    const std::string giftBox = _GiftBoxPainter::AnimationsJson();
    files.push_back({_GiftBoxPainter::kAnimationsPath, {giftBox.begin(), giftBox.end()}});
    return files;
}

bool _ArtGenerator::WriteAll(const std::filesystem::path& root) {
    bool ok = true;
    auto prepare = [&](const std::string& path) {
        // With an error code, a file system error does not throw here; a folder that could not be
        // made shows up when its file fails to open.
        std::error_code error;
        std::filesystem::create_directories((root / path).parent_path(), error);
        return root / path;
    };
    // Save stands to the left of &&, so it runs even after an earlier failure; the other way
    // round, the first failure would skip all later pictures.
    for (auto* pictures : {&BallPictures, &OtherPictures})
        for (const Picture& picture : (*pictures)()) ok = platform::PngCodec::Save(prepare(picture.path), picture.image) && ok;
    for (const File& file : Files()) {
        std::ofstream out(prepare(file.path), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
        // A stream that failed to open stays failed through the write, so that case is caught here
        // too, and the loop goes on with the next file.
        if (!out) {
            platform::Log::Error(platform::Cat("art: cannot write ", (root / file.path).string()));
            ok = false;
        }
    }
    return ok;
}
