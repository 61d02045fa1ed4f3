/*
 * Builds the ball themes from the catalogue file, one for each entry and in the file's order.
 * LoadCatalogue reads the names and the shared sizes, checks the sizes, logs a list that is empty
 * or too short for the first gift, and then has MakeTheme turn each entry into sprites. A theme's
 * id is its position in the file, and saved records refer to themes by position, so inserting or
 * reordering entries changes which themes a player owns.
 */
#include "data/_ThemeBall.h"

#include <string>

#include "board/_IdOfBall.h"
#include "data/DesignerSprites.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

namespace {
// The file's layout: the sprite names of each theme, with one pixel size per kind of picture.
// A theme's "name" member is there for the designer and is not read.
struct BallThemeEntry {
    std::vector<std::string> themeBall;
    std::string itemBall;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("themeBall", themeBall);
        v.Field("itemBall", itemBall);
    }
};

// The constants are both the starting values of the members and the fallbacks of the size checks
// in LoadCatalogue.
struct BallCatalogueFile {
    static constexpr float kPixelsPerUnit = 100;
    static constexpr platform::Vec2 kSizeSpriteBall{64, 64};
    static constexpr platform::Vec2 kSizeItemBall{128, 128};

    float pixelsPerUnit = kPixelsPerUnit;
    platform::Vec2 sizeSpriteBall = kSizeSpriteBall;
    platform::Vec2 sizeItemBall = kSizeItemBall;
    std::vector<BallThemeEntry> themeBalls;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("pixelsPerUnit", pixelsPerUnit);
        v.Field("sizeSpriteBall", sizeSpriteBall);
        v.Field("sizeItemBall", sizeItemBall);
        v.Field("themeBalls", themeBalls);
    }
};

// Builds the theme at one position, which must be below the number of entries. The sizes in data
// must already be checked, because they go straight into every sprite made here.
_ThemeBall MakeTheme(const BallCatalogueFile& data, std::size_t index, const std::filesystem::path& file) {
    const BallThemeEntry& entry = data.themeBalls[index];
    const std::string member = "themeBalls[" + std::to_string(index) + "]";
    // A wrong number of names is only logged; the theme is still built from the names that are
    // there.
    if (entry.themeBall.size() != static_cast<std::size_t>(kCountIdOfBall))
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, ".themeBall names ",
                                           entry.themeBall.size(), " sprites, not one for each of the ",
                                           kCountIdOfBall, " ball colours"));
    _ThemeBall theme;
    theme.idThemeBall = static_cast<std::int32_t>(index);
    // Always one sprite per colour, so a colour number never reads past the list.
    theme.themeBall.resize(static_cast<std::size_t>(kCountIdOfBall));
    // Stops at the shorter of the two lists. If there were 12 colours, 10 names would leave the
    // last two sprites default-made, and 14 names would have the last two ignored.
    for (std::size_t colour = 0; colour < theme.themeBall.size() && colour < entry.themeBall.size(); ++colour)
        theme.themeBall[colour] =
            DesignerSprites::FromName(entry.themeBall[colour], data.sizeSpriteBall, data.pixelsPerUnit, file,
                                      member + ".themeBall[" + std::to_string(colour) + "]");
    theme.itemBall =
        DesignerSprites::FromName(entry.itemBall, data.sizeItemBall, data.pixelsPerUnit, file, member + ".itemBall");
    return theme;
}
}  // namespace

std::vector<_ThemeBall> _ThemeBall::LoadCatalogue(const std::filesystem::path& file) {
    BallCatalogueFile data;
    platform::JsonAssetFile::Read(file, data);
    DesignerSprites::KeepPixelsPerUnit(file, data.pixelsPerUnit, BallCatalogueFile::kPixelsPerUnit);
    DesignerSprites::KeepPixelSize(file, "sizeSpriteBall", data.sizeSpriteBall, BallCatalogueFile::kSizeSpriteBall);
    DesignerSprites::KeepPixelSize(file, "sizeItemBall", data.sizeItemBall, BallCatalogueFile::kSizeItemBall);
    // At most one of the two messages appears. Ids start at 0, so 8 themes end at id 7 and still
    // lack theme 8; 9 themes are the fewest that include it.
    if (data.themeBalls.empty())
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": there are no ball themes"));
    else if (data.themeBalls.size() <= kIdThemeBallFirstGift)
        // The first gift box offers theme 8; without it the offer is left out.
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": ", data.themeBalls.size(),
                                           " ball themes, so there is no theme ", kIdThemeBallFirstGift,
                                           " for the first gift box; it gives a weighted pick instead"));
    std::vector<_ThemeBall> catalogue;
    // No entry is skipped, even one with missing names, so that a theme's id stays equal to its
    // place in the list.
    for (std::size_t i = 0; i < data.themeBalls.size(); ++i) catalogue.push_back(MakeTheme(data, i, file));
    return catalogue;
}

std::filesystem::path _ThemeBall::AssetPath() {
    return platform::AssetRoot::DataFile("ThemeBalls.json");
}
