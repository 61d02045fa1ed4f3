/*
 * Loads the designer assets for themes and draw weights, first the shipped files and then broken
 * ones written to a temporary folder. The first test wants a silent load, checks counts, ids,
 * colours, weights and the gift sum, and then looks for the sprite files if the art is present.
 * The second wants each bad value logged and replaced by something usable. Both judge the loaders
 * by the log, so the loads have to happen while recording is on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/_IdOfBall.h"
#include "data/_DataConfigRandomBackGround.h"
#include "data/_DataConfigRandomBall.h"
#include "data/_DataConfigRandomGift.h"
#include "data/_DataConfigRandomTube.h"
#include "data/_ThemeBackGround.h"
#include "data/_ThemeBall.h"
#include "data/_ThemeTube.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/save/TempFolder.h"

using ::testing::ElementsAre;

namespace {
std::vector<std::string> Names(const std::vector<platform::Sprite>& sprites) {
    std::vector<std::string> names;
    for (const platform::Sprite& sprite : sprites) names.push_back(sprite.name());
    return names;
}
}  // namespace

TEST(ThemeDesignerDataTest, ShippedCataloguesAreCompleteAndLoadCleanly) {
    // Recording starts before the first load, so a complaint from any of the seven loaders breaks
    // the empty-list check below.
    platform::Log::StartRecording();
    const std::vector<_ThemeBall> balls = _ThemeBall::LoadCatalogue(_ThemeBall::AssetPath());
    const _ThemeTube tubes = _ThemeTube::Load(_ThemeTube::AssetPath());
    const _ThemeBackGround backGrounds = _ThemeBackGround::Load(_ThemeBackGround::AssetPath());
    const _DataConfigRandomBall ballWeights = _DataConfigRandomBall::Load(_DataConfigRandomBall::AssetPath());
    const _DataConfigRandomTube tubeWeights = _DataConfigRandomTube::Load(_DataConfigRandomTube::AssetPath());
    const _DataConfigRandomBackGround backGroundWeights =
        _DataConfigRandomBackGround::Load(_DataConfigRandomBackGround::AssetPath());
    const _DataConfigRandomGift gift = _DataConfigRandomGift::Load(_DataConfigRandomGift::AssetPath());
    EXPECT_THAT(platform::Log::StopRecording(), ElementsAre());

    // The first ball gift offers theme 8, so it must exist.
    ASSERT_GE(balls.size(), 9u);
    EXPECT_GE(tubes.themeTube.size(), 4u);
    EXPECT_GE(backGrounds.themeBackGround.size(), 6u);
    EXPECT_EQ(backGrounds.itemThemBg.size(), backGrounds.themeBackGround.size());

    // Names from all the catalogues are gathered here, so that one loop at the end can look for
    // their files.
    std::vector<std::string> everySprite = Names(tubes.themeTube);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i].idThemeBall, static_cast<std::int32_t>(i));
        const std::vector<std::string> colours = Names(balls[i].themeBall);
        ASSERT_EQ(colours.size(), static_cast<std::size_t>(kCountIdOfBall));
        // A set drops duplicates, so equal sizes mean that no two colours of this theme share a
        // sprite name.
        EXPECT_EQ(std::set<std::string>(colours.begin(), colours.end()).size(), colours.size())
            << "theme " << i << " tells its colours apart";
        everySprite.insert(everySprite.end(), colours.begin(), colours.end());
        everySprite.push_back(balls[i].itemBall.name());
    }
    for (const std::vector<platform::Sprite>* list : {&backGrounds.themeBackGround, &backGrounds.itemThemBg})
        for (const std::string& name : Names(*list)) everySprite.push_back(name);

    // Every theme has its own weight, and every gift kind can come out of the draw.
    EXPECT_GE(ballWeights.ratioThemeBall.size(), balls.size());
    EXPECT_GE(tubeWeights.ratioThemeTube.size(), tubes.themeTube.size());
    EXPECT_GE(backGroundWeights.ratioThemeBackGround.size(), backGrounds.themeBackGround.size());
    for (std::int32_t weight : {gift.ratioReceivedBall, gift.ratioReceivedTheme, gift.ratioReceivedTube,
                                gift.ratioReceivedCoin})
        EXPECT_GT(weight, 0);
    // Only the copy is summed again; gift keeps what Load returned, so a range that disagrees with
    // its weights shows as a difference.
    _DataConfigRandomGift summed = gift;
    summed.CheckSumRatioWhenSetValue();
    EXPECT_EQ(gift.sumRatio, summed.sumRatio);

    const std::filesystem::path resources = platform::Resources::Default().root();
    // The skip leaves the test here, after the checks on the data have run; only the file lookups
    // are passed over.
    if (!std::filesystem::exists(resources / "Art")) GTEST_SKIP() << "the art is not in this tree yet";
    for (const std::string& name : everySprite)
        EXPECT_TRUE(std::filesystem::is_regular_file(resources / name)) << name;
}

TEST(ThemeDesignerDataTest, UnusableDesignerValuesAreLoggedAndFallBack) {
    TempFolder folder;
    // The faults are a scale of 0, a width of -1, three sprites where each colour needs one, and
    // an empty third name.
    TempFolder::WriteText(folder / "balls.json", R"({"pixelsPerUnit": 0, "sizeSpriteBall": {"x": 64, "y": 64},
        "sizeItemBall": {"x": -1, "y": 128},
        "themeBalls": [{"itemBall": "icon", "themeBall": ["a", "b", ""]}]})");
    TempFolder::WriteText(folder / "weights.json", R"({"ratioThemeBall": [3, -4, 5]})");
    TempFolder::WriteText(folder / "gift.json", R"({"ratioReceivedBall": 10, "ratioReceivedTheme": -5,
        "ratioReceivedTube": 10, "ratioReceivedCoin": 70, "sumRatio": -1})");

    platform::Log::StartRecording();
    const std::vector<_ThemeBall> balls = _ThemeBall::LoadCatalogue(folder / "balls.json");
    const _DataConfigRandomBall weights = _DataConfigRandomBall::Load(folder / "weights.json");
    const _DataConfigRandomGift gift = _DataConfigRandomGift::Load(folder / "gift.json");
    const _ThemeTube noTubes = _ThemeTube::Load(folder / "missing.json");
    // Only fragments are matched, so the wording around them is free, but the key and index, as in
    // ratioThemeBall[1], must be in the line.
    for (const char* line : {"pixelsPerUnit is not above 0", "sizeItemBall is not a size above 0",
                             "themeBalls[0].themeBall names 3 sprites", "themeBalls[0].themeBall[2] names no sprite",
                             "ratioThemeBall[1] is -4", "ratioReceivedTheme is -5", "sumRatio is -1",
                             "missing.json cannot be read", "there are no tube themes", "there is no theme 8"})
        EXPECT_TRUE(platform::Log::RecordedContains(line)) << line;
    platform::Log::StopRecording();

    ASSERT_EQ(balls.size(), 1u);
    ASSERT_EQ(balls[0].themeBall.size(), static_cast<std::size_t>(kCountIdOfBall)) << "every colour has a sprite";
    // Sprite "b" keeps position 1 and its size from the file, while 100 takes the place of the
    // unusable scale of 0.
    EXPECT_EQ(balls[0].themeBall[1], platform::Sprite("b", {64, 64}, 100));
    // The list is filled up to the full number of colours, so colour 15 can be indexed even though
    // the file named only three sprites.
    EXPECT_TRUE(balls[0].themeBall[15].empty());
    EXPECT_EQ(balls[0].itemBall, platform::Sprite("icon", {128, 128}, 100));
    // A negative weight turns into 0 in its own place. Removing it would shift the 5 from theme 2
    // to theme 1.
    EXPECT_THAT(weights.ratioThemeBall, ElementsAre(3, 0, 5));
    // The -5 becomes 0 and the range is the new total, 10 + 0 + 10 + 70 = 90, instead of the
    // stored -1.
    EXPECT_EQ(gift, (_DataConfigRandomGift{10, 0, 10, 70, 90}));
    EXPECT_TRUE(noTubes.themeTube.empty());
}
