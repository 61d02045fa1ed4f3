/*
 * Presses the buttons of the settings and no-connection popups in a board scene and checks the
 * effects on the save file, the recording services and the board. A test opens a popup with Show
 * and calls Press with a button's name; where closing matters it then steps 0.6 s before reading
 * the active state. uiInUse tells whether a popup still holds the board once one has closed.
 */
#include "popups/_PopupSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/_DataInGame.h"
#include "data/_KeyDataInGame.h"
#include "platform/save/SaveFile.h"
#include "popups/SettingsPopupsFixture.h"
#include "popups/_PopupInternet.h"
#include "popups/_PopupRate.h"
#include "popups/templates/_SettingsPopupSprites.h"
#include "presentation/_SoundInGame.h"

namespace {
using P = _SettingsPopupSprites;
using PopupSettingsTest = SettingsPopupsFixture;

// The settings record as the save file holds it now.
_DataPopupSettings Saved(BoardScene& board) {
    // A fresh SaveFile on the scene's folder sees what was written there, not what the running
    // game merely holds in memory. A missing record fails the EXPECT, yet a default record is
    // still returned and the calling test goes on.
    _DataPopupSettings saved;
    platform::SaveFile onDisk(board.dataFolder.path());
    EXPECT_TRUE(onDisk.GetRecord(_KeyDataInGame::KYE_SAVE_DATA_POPUP_SETTINGS, saved));
    return saved;
}

TEST_F(PopupSettingsTest, SoundIsSavedAndSilencedTheMomentItIsSwitchedOff) {
    auto* settings = Show<_PopupSettings>(_TypePopup::Settings);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(SpriteOf(*settings, "Icon"), P::kSoundOn);
    _SoundInGame& sound = board.container().Resolve<_SoundInGame>();

    ASSERT_TRUE(Press(*settings, "BtnSound"));
    EXPECT_FALSE(Saved(board).isSound);
    EXPECT_EQ(SpriteOf(*settings, "Icon"), P::kSoundOff);
    EXPECT_EQ(SpriteOf(*settings, "BtnSound"), P::kSwitchOff);
    // Counted after the press, so a sound made by the press itself cannot blur the check that
    // PlaySound adds nothing while sound is off.
    const size_t plays = board.services.audio.plays().size();
    sound.PlaySound(_TypeSound::DropBall);
    EXPECT_EQ(board.services.audio.plays().size(), plays);

    ASSERT_TRUE(Press(*settings, "BtnSound"));
    EXPECT_TRUE(Saved(board).isSound);
    sound.PlaySound(_TypeSound::DropBall);
    // The count still dates from before the second press, so exactly one more play also means that
    // switching sound on plays nothing by itself.
    EXPECT_EQ(board.services.audio.plays().size(), plays + 1);
}

TEST_F(PopupSettingsTest, VibrationIsSavedAndVibratesOnceWhenSwitchedOn) {
    auto* settings = Show<_PopupSettings>(_TypePopup::Settings);
    ASSERT_TRUE(Press(*settings, "BtnVibrate"));
    EXPECT_FALSE(Saved(board).isVibrate);
    EXPECT_TRUE(board.services.vibration.vibrations.empty());
    ASSERT_TRUE(Press(*settings, "BtnVibrate"));
    EXPECT_TRUE(Saved(board).isVibrate);
    EXPECT_EQ(board.services.vibration.vibrations.size(), 1u);
}

TEST_F(PopupSettingsTest, ASwitchTurnedOffShowsOffWhenThePopupIsFirstMadeAfterARestart) {
    board.dataInGame().set_isVirbate(false);
    // A second scene on the first one's save file stands for the restart: its popup is new and has
    // to take the switch from the saved value.
    BoardScene restarted(std::nullopt, board.dataFolder / platform::SaveFile::kFileName);
    platform::GameObject* popup = restarted.container().Resolve<_PopupInGame>().GetShowPopupInGame(_TypePopup::Settings);
    ASSERT_NE(popup, nullptr);
    auto* settings = popup->GetComponent<_PopupSettings>();
    EXPECT_EQ(SpriteOf(*settings, "BtnVibrate"), P::kSwitchOff);
    // Sound was left alone, so this shows that the two switches do not follow one flag.
    EXPECT_EQ(SpriteOf(*settings, "BtnSound"), P::kSwitchOn);
}

TEST_F(PopupSettingsTest, OpeningWithABallLiftedDropsItBack) {
    _PlayerState& player = board.playerState();
    board.harness.StepFrames(2);
    const auto levels = board.scene().FindObjectsOfType<_Level>();
    ASSERT_EQ(levels.size(), 1u);
    board.harness.TapObject(BoardScene::Tubes(levels[0]->gameObject()).front()->gameObject());
    // Without a lifted ball here the last check would pass for nothing.
    ASSERT_NE(player.ballCurrentChoosing(), nullptr);
    Show<_PopupSettings>(_TypePopup::Settings);
    EXPECT_EQ(player.ballCurrentChoosing(), nullptr);
}

TEST_F(PopupSettingsTest, RateLeadsToTheRatingPopupEvenAfterARatingWasSubmitted) {
    board.dataInGame().set_isShowRate(false);
    auto* settings = Show<_PopupSettings>(_TypePopup::Settings);
    Step(0.5);
    ASSERT_TRUE(Press(*settings, "BtnRate"));
    Press(*settings, "BtnRate");  // a closing popup takes no more taps
    // One event after two presses proves that the second press was ignored.
    EXPECT_EQ(board.services.analytics.Count("rate_show"), 1);
    EXPECT_TRUE(Requested(_TypePopup::Rate));
    Step(0.6);
    EXPECT_FALSE(settings->gameObject().activeSelf());
    EXPECT_TRUE(uiInUse()) << "the rating popup holds the board";
}

TEST_F(PopupSettingsTest, LevelLeadsToLevelSelect) {
    auto* settings = Show<_PopupSettings>(_TypePopup::Settings);
    ASSERT_TRUE(Press(*settings, "BtnLevel"));
    EXPECT_TRUE(Requested(_TypePopup::ChooseLevel));
    Step(0.6);
    EXPECT_FALSE(settings->gameObject().activeSelf());
    platform::GameObject* chooseLevel = registry().FindPopup(_TypePopup::ChooseLevel);
    ASSERT_NE(chooseLevel, nullptr);
    EXPECT_TRUE(chooseLevel->activeInHierarchy());
}

TEST_F(PopupSettingsTest, CloseGoesBackToTheBoard) {
    auto* settings = Show<_PopupSettings>(_TypePopup::Settings);
    Step(0.5);
    ASSERT_TRUE(Press(*settings, "BtnClose"));
    Step(0.6);
    EXPECT_FALSE(settings->gameObject().activeSelf());
    // Nothing follows this popup, unlike the rating route, so the board must be free again.
    EXPECT_FALSE(uiInUse());
}
TEST_F(PopupSettingsTest, RetryOfTheNoConnectionPopupOpensTheNetworkSettingsAndCloses) {
    // Makes the start of the settings screen fail: the popup must still have asked for it once,
    // and must close as usual.
    board.services.activity.startActivityError = "no settings screen";
    auto* internet = Show<_PopupInternet>(_TypePopup::Internet);
    ASSERT_NE(internet, nullptr);
    ASSERT_TRUE(Press(*internet, "BtnRetry"));
    EXPECT_EQ(board.services.activity.startedActivities, std::vector<std::string>{"android.settings.WIFI_SETTINGS"});
    Step(0.6);
    EXPECT_FALSE(internet->gameObject().activeSelf());
    EXPECT_FALSE(uiInUse());
}
}  // namespace
