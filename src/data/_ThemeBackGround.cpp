/*
 * Turns the background catalogue file into two parallel lists of sprites, the pictures and the
 * icons. Load reads the file into a layout struct private to this code, checks the sizes shared by
 * all entries, and only then makes the sprites, because each one is built with those sizes. The
 * draw weights in ratioRandomBackGround are not filled here and come out empty.
 */
#include "data/_ThemeBackGround.h"

#include <string>

#include "data/DesignerSprites.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

namespace {
// The file's layout: each background's picture and icon names side by side, with one pixel
// size per kind of picture. An entry's "name" member is there for the designer and is not read.
struct BackGroundEntry {
    std::string themeBackGround;
    std::string itemThemBg;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("themeBackGround", themeBackGround);
        v.Field("itemThemBg", itemThemBg);
    }
};

// The constants serve twice: as the values a member starts with before the file is read, and as
// the fallbacks handed to the checks in Load.
struct BackGroundCatalogueFile {
    static constexpr float kPixelsPerUnit = 100;
    static constexpr platform::Vec2 kSizeSpriteBackGround{540, 960};
    static constexpr platform::Vec2 kSizeItemThemBg{108, 192};

    float pixelsPerUnit = kPixelsPerUnit;
    platform::Vec2 sizeSpriteBackGround = kSizeSpriteBackGround;
    platform::Vec2 sizeItemThemBg = kSizeItemThemBg;
    std::vector<BackGroundEntry> backGrounds;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("pixelsPerUnit", pixelsPerUnit);
        v.Field("sizeSpriteBackGround", sizeSpriteBackGround);
        v.Field("sizeItemThemBg", sizeItemThemBg);
        v.Field("backGrounds", backGrounds);
    }
};
}  // namespace

_ThemeBackGround _ThemeBackGround::Load(const std::filesystem::path& file) {
    BackGroundCatalogueFile data;
    platform::JsonAssetFile::Read(file, data);
    DesignerSprites::KeepPixelsPerUnit(file, data.pixelsPerUnit, BackGroundCatalogueFile::kPixelsPerUnit);
    DesignerSprites::KeepPixelSize(file, "sizeSpriteBackGround", data.sizeSpriteBackGround,
                                   BackGroundCatalogueFile::kSizeSpriteBackGround);
    DesignerSprites::KeepPixelSize(file, "sizeItemThemBg", data.sizeItemThemBg,
                                   BackGroundCatalogueFile::kSizeItemThemBg);
    // An empty list is logged but does not stop the load: the loop adds nothing and the catalogue
    // comes back empty.
    if (data.backGrounds.empty())
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": there are no backgrounds"));
    _ThemeBackGround catalogue;
    for (std::size_t i = 0; i < data.backGrounds.size(); ++i) {
        // Names the entry by its position for FromName, for example backGrounds[2].itemThemBg for
        // the third icon.
        const std::string member = "backGrounds[" + std::to_string(i) + "]";
        const BackGroundEntry& entry = data.backGrounds[i];
        // Both lists grow by one sprite per entry, so an index means the same background in each.
        // Saved records hold these positions, so reordering the file changes which background a
        // player has.
        catalogue.themeBackGround.push_back(DesignerSprites::FromName(
            entry.themeBackGround, data.sizeSpriteBackGround, data.pixelsPerUnit, file, member + ".themeBackGround"));
        catalogue.itemThemBg.push_back(DesignerSprites::FromName(entry.itemThemBg, data.sizeItemThemBg,
                                                                 data.pixelsPerUnit, file, member + ".itemThemBg"));
    }
    return catalogue;
}

std::filesystem::path _ThemeBackGround::AssetPath() {
    return platform::AssetRoot::DataFile("ThemeBackGround.json");
}
