/*
 * Loads the designer data for gift coins, the level-complete popup and the gift box, first from
 * the shipped assets and then from JSON with unusable numbers. The shipped files must load without
 * a log line, while bad numbers must be logged and replaced by values that work. The last test
 * checks the coin rule by itself, without a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/_DataAnimGiftBox.h"
#include "data/_DataConfigRandomGiftCoinReceived.h"
#include "data/_DataPopupCompleteLevel.h"
#include "platform/core/Log.h"
#include "support/TempDataFolder.h"

TEST(GiftDesignerDataTest, ShippedAssetsLoadWithoutComplaint) {
    platform::Log::StartRecording();
    const auto coin = _DataConfigRandomGiftCoinReceived::Load(_DataConfigRandomGiftCoinReceived::AssetPath());
    const auto popup = _DataPopupCompleteLevel::Load(_DataPopupCompleteLevel::AssetPath());
    const auto box = _DataAnimGiftBox::Load(_DataAnimGiftBox::AssetPath());
    EXPECT_TRUE(platform::Log::StopRecording().empty());
    EXPECT_GT(coin.maxNumCooinReceived, coin.minNumCoinReceived);
    EXPECT_EQ(popup.numMaxProcessing, 100);
    // Fatal, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(box.animations.size(), 3u);
    EXPECT_EQ(box.animations[0].name, "gift_box_0");
}

TEST(GiftDesignerDataTest, DivisorsAndRangesThatCannotWorkAreLoggedAndMadeSafe) {
    // The two texts are the input; everything after them is the expected result, with the coin
    // data in the order minimum, maximum, step.
    struct Case {
        std::string coinJson, popupJson;
        _DataConfigRandomGiftCoinReceived coin;
        int popupSteps, popupMin, popupMax, popupCap;
    };
    // The coin maximum must end up above the minimum, so 10 and 10 become 10 and 11. At the top of
    // the integer range the minimum gives way instead, to 2147483646. The popup allows equal
    // bounds, so 20 and 10 become 20 and 20. Steps below 1 become 1, and negative minimums become
    // 0.
    const Case cases[] = {
        {R"({"minNumCoinReceived": 10, "maxNumCooinReceived": 10, "numStepPlusCoin": 0})",
         R"({"minPlusProcessGift": 20, "maxPlusProcessGift": 10, "numPlusCoinComplete": 25, "numStepPlusCoin": 0,
             "numMaxProcessing": 100})",
         {10, 11, 1}, 1, 20, 20, 100},
        {R"({"minNumCoinReceived": -5, "maxNumCooinReceived": -9, "numStepPlusCoin": -2})",
         R"({"minPlusProcessGift": -1, "maxPlusProcessGift": 5, "numPlusCoinComplete": 25, "numStepPlusCoin": -3,
             "numMaxProcessing": 100})",
         {0, 1, 1}, 1, 0, 5, 100},
        // Near the top of the range: the checks themselves must not overflow, and the bar's
        // increments and cap stay within its 100 percent.
        {R"({"minNumCoinReceived": 2147483647, "maxNumCooinReceived": 2147483647, "numStepPlusCoin": 0})",
         R"({"minPlusProcessGift": 2147483647, "maxPlusProcessGift": 2147483647, "numPlusCoinComplete": 2147483647,
             "numStepPlusCoin": 0, "numMaxProcessing": 2147483647})",
         {2147483646, 2147483647, 1}, 1, 100, 100, 100},
    };
    TempDataFolder folder;
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the text is fully written
        // before Load opens the file. Opening it again truncates what the previous case wrote.
        std::ofstream(folder.path() / "coin.json") << c.coinJson;
        std::ofstream(folder.path() / "popup.json") << c.popupJson;
        platform::Log::StartRecording();
        const auto coin = _DataConfigRandomGiftCoinReceived::Load(folder.path() / "coin.json");
        const auto popup = _DataPopupCompleteLevel::Load(folder.path() / "popup.json");
        EXPECT_TRUE(platform::Log::RecordedContains("numStepPlusCoin"));
        platform::Log::StopRecording();
        SCOPED_TRACE(c.coinJson);
        EXPECT_EQ(coin.minNumCoinReceived, c.coin.minNumCoinReceived);
        EXPECT_EQ(coin.maxNumCooinReceived, c.coin.maxNumCooinReceived);
        EXPECT_EQ(coin.numStepPlusCoin, c.coin.numStepPlusCoin);
        EXPECT_EQ(popup.numStepPlusCoin, c.popupSteps);
        EXPECT_EQ(popup.minPlusProcessGift, c.popupMin);
        EXPECT_EQ(popup.maxPlusProcessGift, c.popupMax);
        EXPECT_EQ(popup.numMaxProcessing, c.popupCap);
    }
}

// The halving happens once, however far back the level is: of 25 coins, level 19 and level 10 both
// give 12 when 20 is the highest, as integer division drops the half.
TEST(GiftDesignerDataTest, LevelCoinsAreHalvedDownwardBelowTheHighestLevelReached) {
    _DataPopupCompleteLevel data;
    data.numPlusCoinComplete = 25;
    EXPECT_EQ(data.LevelCoins(20, 20), 25);
    EXPECT_EQ(data.LevelCoins(19, 20), 12);
    EXPECT_EQ(data.LevelCoins(10, 20), 12);
}
