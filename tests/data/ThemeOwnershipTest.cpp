/*
 * Checks how themes are added to the player's owned lists and when a list covers a whole
 * catalogue. The fixture joins player data and theme component through one container, because an
 * add needs the catalogue size to tell whether the kind is now complete.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/PlayerDataFixture.h"
#include "data/TestThemeCatalogue.h"
#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"

using ::testing::ElementsAre;

namespace {
// The player data wired to a theme component with catalogues of 3 balls, 2 tubes and 4 backgrounds.
class ThemeOwnershipTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        theme = engine.scene().CreateObject("theme")->AddComponent<_ThemeInGame>();
        TestThemeCatalogue::Fill(*theme, 3, 2, 4);
        container.Bind<_ThemeInGame>().FromInstance(*theme);
        container.Bind<_DataInGame>().WithArguments(initGame);
        data = &container.Resolve<_DataInGame>();
        // The scene made this component, not the container, so its dependencies have to be
        // injected by hand, after the bindings are in place.
        container.Inject(*theme);
    }

    platform::Engine engine;
    platform::Container container{&engine.scene()};
    _ThemeInGame* theme = nullptr;
    _DataInGame* data = nullptr;
};
}  // namespace

TEST_F(ThemeOwnershipTest, AddingAppendsEvenAnOwnedThemeAndCountsDistinctThemes) {
    EXPECT_FALSE(data->AddThemeBallUsed(1));
    EXPECT_FALSE(data->AddThemeBallUsed(1));  // [0, 1, 1]: three entries, two themes
    EXPECT_FALSE(data->AddThemeBallUsed(7));  // outside the catalogue
    EXPECT_TRUE(data->AddThemeBallUsed(2));
    EXPECT_THAT(data->dataTheme().listThemeBallUsed, ElementsAre(0, 1, 1, 7, 2));
    EXPECT_THAT(OnDisk<_DataTheme>(_KeyDataInGame::KEY_SAVE_DATA_THEME).listThemeBallUsed, ElementsAre(0, 1, 1, 7, 2));

    // Tube 0 is owned from the first run, so adding 1 completes the catalogue of 2.
    EXPECT_TRUE(data->AddThemeTubeUsed(1));
    EXPECT_FALSE(data->AddThemeBackGroundUsed(1));  // first run owns [0, 1]
    EXPECT_FALSE(data->AddThemeBackGroundUsed(2));
    EXPECT_TRUE(data->AddThemeBackGroundUsed(3));
}

TEST(ThemeCatalogueOwnershipTest, WholeCatalogueNeedsEveryPosition) {
    struct Case {
        std::vector<std::int32_t> owned;
        std::size_t size;
        bool whole;
    };
    // What counts is that each position from 0 to size - 1 occurs. {-1, 3, 4} has three entries
    // but no valid position, and an empty catalogue is whole with nothing owned.
    const Case cases[] = {
        {{0, 1, 1}, 3, false}, {{2, 0, 1}, 3, true},  {{0, 1, 2, 2, -1, 9}, 3, true},
        {{-1, 3, 4}, 3, false}, {{}, 0, true},         {{0}, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_ThemeInGame::OwnsWholeCatalogue(c.owned, c.size), c.whole) << ::testing::PrintToString(c.owned);
}
