// A player whose every saved number stands at the top of its range plays on: a shop purchase
// with its video coins, a level complete and its gift box. Run under the sanitizers, any sum
// that overflows on the way is reported.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/save/SaveFile.h"
#include "popups/PopupCompleteLevelFixture.h"
#include "popups/_PopupInGame.h"
#include "popups/shop/_PopupShop.h"
#include "services/_KeySaveDataEventFirebase.h"
#include "support/FindNamed.h"

namespace {
using Keys = _KeySaveDataEventFirebase;
using Type = platform::AdEvent::Type;
constexpr double kD = 0.3;  // the shipped popup time
constexpr const char* kCounters[] = {Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL, Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME,
                                     Keys::KEY_SAVE_NUMBER_VIEW_INTER, Keys::KEY_SAVE_NUMBER_VIEW_VIDEO,
                                     Keys::KEY_SAVE_NUMBER_SHOW_POPUP_RATE};

void TapCentre(CompleteLevelPlay& play, platform::GameObject* object) {
    ASSERT_TRUE(object);
    const platform::Rect rect = object->GetComponent<platform::RectTransform>()->ScreenRect();
    play.scene.harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
}

// The next rewarded ad, requested some seconds after the last one closed.
void LoadRewardedAd(CompleteLevelPlay& play) {
    play.scene.harness.StepSeconds(3.1);
    ASSERT_TRUE(play.scene.services.ads.Emit(*play.scene.services.ads.Latest(platform::AdFormat::Rewarded), Type::Loaded));
    play.scene.harness.StepFrame();
}

void OwnEveryTheme(CompleteLevelPlay& play) {
    const _ThemeInGame& themes = play.scene.container().Resolve<_ThemeInGame>();
    _DataInGame& data = play.data();
    data.set_isShowGiftIsBallId8(true);
    for (int n = 1; n < static_cast<int>(themes.themeBalls().size()); ++n) data.AddThemeBallUsed(n);
    for (int n = 1; n < static_cast<int>(themes.ThemeTube().themeTube.size()); ++n) data.AddThemeTubeUsed(n);
    for (int n = 2; n < static_cast<int>(themes.themeBackGround().themeBackGround.size()); ++n)
        data.AddThemeBackGroundUsed(n);
}
}  // namespace

TEST(TopOfRangePlayTest, APurchaseALevelCompleteAndAGiftBoxAtTheTopOfEveryNumberStayThere) {
    CompleteLevelPlay play(4, _DataInGame::kLastLevel);
    _DataInGame& data = play.data();
    data.set_numCoin(INT32_MAX);
    data.set_numUndo(INT32_MAX);
    data.set_processingBox(95, 0.95f);  // this level fills it
    for (const char* counter : kCounters) platform::SaveFile::Default().SetInt(counter, INT32_MAX);
    play.ReadyAds({platform::AdFormat::Rewarded});

    // The shop: a video's coins on top, then a random ball theme bought.
    play.scene.container().Resolve<_PopupInGame>().ShowPopupInGame(_TypePopup::Shop);
    play.scene.harness.StepSeconds(0.5);
    _PopupShop* shop = play.scene.scene().FindObjectOfType<_PopupShop>();
    ASSERT_TRUE(shop);
    TapCentre(play, FindNamed(shop->gameObject(), "BtnVideo"));
    play.ShownAd({Type::Opened, Type::RewardEarned, Type::Closed});
    EXPECT_EQ(data.numCoin(), INT32_MAX) << "the video's coins stop at the top";
    const std::int32_t price = shop->CostCurrentPage();
    TapCentre(play, FindNamed(shop->gameObject(), "BtnRandom"));
    EXPECT_EQ(data.numCoin(), INT32_MAX - price);
    EXPECT_EQ(data.dataTheme().listThemeBallUsed.size(), 2u);
    play.scene.harness.StepSeconds(2.2);
    TapCentre(play, FindNamed(shop->gameObject(), "BtnClaim"));
    TapCentre(play, FindNamed(shop->gameObject(), "BtnClose"));
    play.scene.harness.StepSeconds(0.5);

    // The level won: its coins and a full bar, whose box holds coins once every theme is owned.
    data.set_numCoin(INT32_MAX);
    OwnEveryTheme(play);
    LoadRewardedAd(play);
    play.WinAndOpen();
    play.scene.harness.StepSeconds(kD + 1.2 + 1.85);
    ASSERT_EQ(play.popup()->typeGift(), _TypeGift::Coin);
    play.scene.harness.StepSeconds(3);  // the count-up
    play.TapFreeGift();
    play.ShownAd({Type::Opened, Type::RewardEarned, Type::Closed});
    play.scene.harness.StepSeconds(0.6);
    play.TapNext();
    play.scene.harness.StepSeconds(kD + 0.1);
    EXPECT_FALSE(play.IsOpen());
    play.scene.harness.StepSeconds(1);  // the next level has started

    const _DataLevel onDisk = play.LevelOnDisk();
    EXPECT_EQ(onDisk.numCoin, INT32_MAX);
    EXPECT_EQ(onDisk.numCurrentLevel, 5);
    EXPECT_EQ(onDisk.numMaxLevelReach, _DataInGame::kLastLevel);
    EXPECT_EQ(onDisk.numTextProcessingBox, 0) << "the full bar gave its box";
    platform::SaveFile saved(play.scene.dataFolder.path());
    for (const char* counter : {Keys::KEY_SAVE_NUMBER_VIEW_AD_IN_GAME_ALL_TIME, Keys::KEY_SAVE_NUMBER_VIEW_VIDEO})
        EXPECT_EQ(saved.GetInt(counter), INT32_MAX) << counter;
    EXPECT_GE(saved.GetInt(Keys::KEY_SAVE_NUMBER_PLAY_TIME_LEVEL), 0);
}
