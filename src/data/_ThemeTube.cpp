/*
 * Turns the tube-theme JSON file into a catalogue of sprites. Load reads the file into a plain
 * layout struct, passes the shared pixel sizes through the DesignerSprites checks, then builds one
 * sprite per name. The weights list is left empty here and is filled by _ThemeInGame at start.
 */
#include "data/_ThemeTube.h"

#include <string>

#include "data/DesignerSprites.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

namespace {
// The file's layout: the sprite name of each theme, with the one pixel size they share.
struct TubeCatalogueFile {
    static constexpr float kPixelsPerUnit = 100;
    static constexpr platform::Vec2 kSizeSpriteTube{88, 640};

    float pixelsPerUnit = kPixelsPerUnit;
    platform::Vec2 sizeSpriteTube = kSizeSpriteTube;
    std::vector<std::string> themeTube;

    // These strings are the keys of the JSON file, so renaming one here means renaming it in the
    // asset as well.
    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("pixelsPerUnit", pixelsPerUnit);
        v.Field("sizeSpriteTube", sizeSpriteTube);
        v.Field("themeTube", themeTube);
    }
};
}  // namespace

_ThemeTube _ThemeTube::Load(const std::filesystem::path& file) {
    TubeCatalogueFile data;
    platform::JsonAssetFile::Read(file, data);
    // Both checks come before the loop because every sprite below is built from these two shared
    // values.
    DesignerSprites::KeepPixelsPerUnit(file, data.pixelsPerUnit, TubeCatalogueFile::kPixelsPerUnit);
    DesignerSprites::KeepPixelSize(file, "sizeSpriteTube", data.sizeSpriteTube, TubeCatalogueFile::kSizeSpriteTube);
    if (data.themeTube.empty())
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": there are no tube themes"));
    _ThemeTube catalogue;
    // Each name adds exactly one entry, which keeps a theme's index equal to its position in the
    // file. The last argument labels the entry, for example themeTube[3] for the fourth name.
    for (std::size_t i = 0; i < data.themeTube.size(); ++i)
        catalogue.themeTube.push_back(DesignerSprites::FromName(data.themeTube[i], data.sizeSpriteTube,
                                                                data.pixelsPerUnit, file,
                                                                "themeTube[" + std::to_string(i) + "]"));
    return catalogue;
}

std::filesystem::path _ThemeTube::AssetPath() {
    return platform::AssetRoot::DataFile("ThemeTube.json");
}
