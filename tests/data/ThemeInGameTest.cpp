/*
 * Runs the theme component against a real save file on disk and a scripted remote config, one
 * simulated launch at a time. A test that needs saved themes stores the record first and builds a
 * ThemeLaunch after it, because the launch takes its player data from the save as it is then.
 * Start() runs the component's start, and RemoteAnswers() completes the remote start-up and steps
 * one frame. Results are read from the component, the shared _DataInGame, the background image and
 * the record on disk, while log recording shows which bad values were reported.
 */
#include "data/_ThemeInGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerDataFixture.h"
#include "data/TestThemeCatalogue.h"
#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/save/JsonWriter.h"
#include "platform/save/SaveFile.h"
#include "platform/sdk/TestServices.h"
#include "services/_FirebaseLogEvent.h"
#include "services/_FirebaseRemoteConfig.h"

using ::testing::ElementsAre;
using Status = platform::RemoteConfigPort::DependencyStatus;
using Outcome = platform::RemoteConfigPort::FetchOutcome;

namespace {
// Gift weights whose range (120) is not their sum (100), so a re-sum shows.
const _DataConfigRandomGift kDesignerGift{10, 10, 10, 70, 120};
constexpr const char* kDesignerBackGround = "designer/bg";

class ThemeServicesInstaller : public platform::Installer {
public:
    explicit ThemeServicesInstaller(_DataInGame& dataInGame) : dataInGame_(dataInGame) {}
    void InstallBindings() override {
        container().Bind<_DataInGame>().FromInstance(dataInGame_);
        container().Bind<_FirebaseLogEvent>();
        container().Bind<_FirebaseRemoteConfig>();
    }

private:
    _DataInGame& dataInGame_;
};

// One launch of the game as far as the themes go: the player data as left on disk, and the
// theme component with 3 ball themes, 2 tube themes and 6 backgrounds, its background image
// showing the designer sprite, on the manual clock.
struct ThemeLaunch {
    // Leaves the component built and bound but not started, so a test can look at the designer
    // weights or call its methods before Start(). The ball weights can be replaced to give a list
    // shorter than the 3 themes.
    explicit ThemeLaunch(const _DataInitGame& initGame, _DataConfigRandomGift gift = kDesignerGift,
                         _DataConfigRandomBall ballWeights = {{1, 2, 3}})
        : dataInGame(initGame) {
        context.AddInstaller(installer);
        context.Run([&](platform::SceneContext& c) {
            theme = c.scene().CreateObject("ThemeInGame")->AddComponent<_ThemeInGame>();
            TestThemeCatalogue::Fill(*theme, 3, 2, 6);
            theme->SetDesignerWeights(ballWeights, {{4, 5, 6}}, {{7, 8, 9, 10, 11, 12}}, gift);
            imageBg = c.scene().CreateObject("ImageBg")->AddComponent<platform::Image>();
            imageBg->set_sprite(kDesignerBackGround);
            theme->set_imageBg(imageBg);
            c.BindSceneComponent(*theme);
        });
    }

    // Runs the start of the scene's components.
    void Start() { engine.Step(0); }

    // The remote start-up settles with these values; the getters answer at the next update.
    void RemoteAnswers(std::map<std::string, std::string> values) {
        // The values must be in place before the steps complete, and the steps follow start-up
        // order: dependency check, fetch, activation. The frame at the end lets the waiting
        // component pick up the answer.
        services.remoteConfig.values = std::move(values);
        services.remoteConfig.CompleteFix(Status::Available);
        services.remoteConfig.CompleteFetch(Outcome::Success);
        services.remoteConfig.CompleteActivate();
        engine.Step(1.0f / 60.0f);
    }

    // Declaration order matters: the services and the context are built from the engine, and the
    // installer from dataInGame, so each comes after what it refers to and is destroyed before it.
    platform::Engine engine;
    platform::TestServices services{engine};
    _DataInGame dataInGame;
    ThemeServicesInstaller installer{dataInGame};
    platform::SceneContext context{engine.scene()};
    // Owned by the scene, not by the launch; the pointer is dead once a test destroys the object.
    _ThemeInGame* theme = nullptr;
    platform::Image* imageBg = nullptr;
};

class ThemeInGameTest : public PlayerDataFixture {
protected:
    void StoreThemes(const _DataTheme& record) { Store(_KeyDataInGame::KEY_SAVE_DATA_THEME, record); }
    _DataTheme SavedThemes() const { return OnDisk<_DataTheme>(_KeyDataInGame::KEY_SAVE_DATA_THEME); }
};
}  // namespace

// A kind leaves the draw when the owned list covers all its catalogue indexes: its weight becomes
// 0 and the range is summed again. With every ball theme owned the range is 0 + 10 + 10 + 70 = 90,
// not 120 - 10 = 110. When no kind is whole, the range keeps its designer value of 120.
TEST_F(ThemeInGameTest, StartTakesEveryKindOwnedWholeOutOfTheGiftDraw) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> balls, tubes, backGrounds;
        _DataConfigRandomGift expected;
    };
    // The third row has lists at least as long as the catalogue, yet ball 2, tube 1 and background
    // 5 are missing, so comparing list sizes would give a wrong answer. The fourth row shows that
    // order does not matter.
    const Case cases[] = {
        {"first run: nothing is touched, the range included", {0}, {0}, {0, 1}, kDesignerGift},
        {"every ball theme", {0, 2, 1}, {0}, {0, 1}, {0, 10, 10, 70, 90}},
        {"duplicates and strays make no whole kind", {0, 1, 1, 7, -1}, {0, 0}, {0, 1, 2, 3, 4, 4}, kDesignerGift},
        {"every tube and background", {0}, {1, 0}, {5, 4, 3, 2, 1, 0}, {10, 0, 0, 70, 80}},
        {"everything", {2, 1, 0}, {0, 1}, {0, 1, 2, 3, 4, 5}, {0, 0, 0, 70, 70}},
    };
    for (const Case& c : cases) {
        _DataTheme record;
        record.listThemeBallUsed = c.balls;
        record.listThemeTubeUsed = c.tubes;
        record.listThemeBackGroundUsed = c.backGrounds;
        StoreThemes(record);
        ThemeLaunch launch(initGame);
        EXPECT_EQ(launch.theme->dataConfigRandomGift(), kDesignerGift) << c.what << ": nothing before the start";
        launch.Start();
        EXPECT_EQ(launch.theme->dataConfigRandomGift(), c.expected) << c.what;
    }
}

// The remote default is for a player who has never chosen a background (a save from before the
// choice was recorded counts as not chosen), and only when it was read and names a background.
TEST_F(ThemeInGameTest, RemoteDefaultBackGroundIsSavedAndShownOnlyForAPlayerWhoNeverChose) {
    enum class Choice { Never, OldSave, Chosen };
    struct Case {
        std::int32_t saved;
        Choice choice;
        std::optional<std::string> remote;  // none: the value is absent
        std::int32_t savedAfter;
        int shown;
    };
    const Case cases[] = {
        {5, Choice::Never, "3", 3, 3},
        {5, Choice::Never, "0", 0, 0},
        {5, Choice::OldSave, "3", 3, 3},
        {5, Choice::Never, std::nullopt, 5, 5},  // a value that cannot be read changes nothing
        {5, Choice::Never, "x", 5, 5},
        {5, Choice::Never, "6", 5, 5},  // one past the last of 6: the saved background stays and is shown
        {5, Choice::Never, "-1", 5, 5},
        {12, Choice::Never, "40", 12, 0},  // neither is a background: the first one is shown, nothing is saved
        {5, Choice::Chosen, "3", 5, 5},    // the player's own choice is kept
        {5, Choice::Chosen, std::nullopt, 5, 5},
    };
    for (const Case& c : cases) {
        _DataTheme record;
        record.indexThemeBackGround = c.saved;
        record.isChooseBackGround = c.choice == Choice::Chosen;
        StoreThemes(record);
        if (c.choice == Choice::OldSave) {
            // StoreThemes wrote a whole record, so the flag is taken out of the JSON by hand. This
            // write goes through a separate SaveFile, and the default one must reopen the file or
            // the launch would not see the change.
            nlohmann::ordered_json json = platform::JsonWriter::ToJson(record);
            json.erase("isChooseBackGround");
            platform::SaveFile(folder.path()).SetJson(_KeyDataInGame::KEY_SAVE_DATA_THEME, json);
            ReloadFromDisk();
        }
        ThemeLaunch launch(initGame);
        launch.Start();
        EXPECT_EQ(launch.imageBg->sprite(), kDesignerBackGround) << "nothing is applied before the remote answer";

        platform::Log::StartRecording();
        std::map<std::string, std::string> values;
        if (c.remote) values["set_background_default"] = *c.remote;
        launch.RemoteAnswers(values);
        const bool logged = platform::Log::RecordedContains("remote default background");
        platform::Log::StopRecording();

        const std::string what = "saved " + std::to_string(c.saved) + " choice " +
                                 std::to_string(static_cast<int>(c.choice)) + ", remote " + c.remote.value_or("absent");
        // The saved index and the shown sprite are checked apart because they can differ: with 12
        // saved and 40 remote, 12 stays on disk and in memory while background 0 is shown.
        EXPECT_EQ(SavedThemes().indexThemeBackGround, c.savedAfter) << what;
        EXPECT_EQ(launch.dataInGame.indexThemeBackGround(), c.savedAfter) << what;
        EXPECT_EQ(launch.imageBg->sprite(), TestThemeCatalogue::BackGroundSprite(c.shown)) << what;
        EXPECT_EQ(SavedThemes().isChooseBackGround, c.choice == Choice::Chosen) << what;
        // A log line is expected only when a number came for a player who had not chosen and it
        // was not adopted: "6" leaves 5 saved, so it is logged, while "3" is saved as 3 and is
        // not. The earlier conditions also keep std::stoi away from "x", on which it would throw,
        // and from an absent value.
        const bool outsideCatalogue = c.remote && c.remote != "x" && c.choice != Choice::Chosen && c.savedAfter != std::stoi(*c.remote);
        EXPECT_EQ(logged, outsideCatalogue) << what;
    }
}

TEST_F(ThemeInGameTest, BackGroundStaysAsBuiltWhileTheRemoteNeverSettlesAndNothingRunsOnceTheComponentIsGone) {
    _DataTheme record;
    record.indexThemeBackGround = 4;
    StoreThemes(record);
    auto launch = std::make_unique<ThemeLaunch>(initGame);
    launch->Start();
    // Two simulated seconds without an answer: the component must not fall back to the saved
    // background 4 by itself.
    for (int frame = 0; frame < 120; ++frame) launch->engine.Step(1.0f / 60.0f);
    EXPECT_EQ(launch->imageBg->sprite(), kDesignerBackGround);
    EXPECT_EQ(SavedThemes().indexThemeBackGround, 4);

    // A frame runs after the removal and before the answer arrives. The answer 2 names a
    // background that exists, so a wait still alive could turn the saved 4 into 2. launch->theme
    // must not be used from here on.
    launch->engine.scene().Destroy(&launch->theme->gameObject());
    launch->engine.Step(0);
    launch->RemoteAnswers({{"set_background_default", "2"}});
    EXPECT_EQ(SavedThemes().indexThemeBackGround, 4) << "the wait ended with its component";
}

TEST_F(ThemeInGameTest, StartCopiesOneWeightPerThemeAndShortListsReadAsZero) {
    // One ball weight for 3 themes: the first gets 6 and the others 0. Recording has to begin
    // before Start(), which does the copying and logs the mismatch.
    ThemeLaunch launch(initGame, kDesignerGift, {{6}});
    platform::Log::StartRecording();
    launch.Start();
    EXPECT_TRUE(platform::Log::RecordedContains("ratioThemeBall holds 1 weights for 3 themes"));
    platform::Log::StopRecording();

    std::vector<std::int32_t> ballWeights;
    for (const _ThemeBall& ball : launch.theme->themeBalls()) ballWeights.push_back(ball.ratioRandom);
    EXPECT_THAT(ballWeights, ElementsAre(6, 0, 0));
    EXPECT_THAT(launch.theme->ThemeTube().ratioRandomTube, ElementsAre(4, 5)) << "one per tube sprite";
    EXPECT_THAT(launch.theme->themeBackGround().ratioRandomBackGround, ElementsAre(7, 8, 9, 10, 11, 12));
}

// No Start() here: the method works on the weights as the designer set them. With isSet true the
// range is summed again even for a coin, where 10 + 10 + 10 + 70 turns 120 into 100 with no weight
// zeroed; with isSet false it stays 120.
TEST_F(ThemeInGameTest, SettingAgainZeroesOnlyAnOwnedThemeKindAndReSums) {
    struct Case {
        _TypeGift type;
        bool isSet;
        _DataConfigRandomGift expected;
    };
    const Case cases[] = {
        {_TypeGift::Coin, true, {10, 10, 10, 70, 100}},  {_TypeGift::Ball, false, kDesignerGift},
        {_TypeGift::Coin, false, kDesignerGift},         {_TypeGift::Ball, true, {0, 10, 10, 70, 90}},
        {_TypeGift::Theme, true, {10, 0, 10, 70, 90}},   {_TypeGift::Tube, true, {10, 10, 0, 70, 90}},
    };
    for (const Case& c : cases) {
        ThemeLaunch launch(initGame);
        launch.theme->SetConfigAgainDataRandomGiftWhenOpen(c.type, c.isSet);
        EXPECT_EQ(launch.theme->dataConfigRandomGift(), c.expected)
            << "kind " << static_cast<int>(c.type) << ", isSet " << c.isSet;
    }
}

TEST_F(ThemeInGameTest, LevelCallbacksReceiveTheCurrentThemesAndAnIndexOutsideTheCatalogueShowsTheFirst) {
    ThemeLaunch launch(initGame);
    _ThemeInGame& theme = *launch.theme;
    theme.DoChangeThemeBall();  // no level yet: nothing to call
    theme.DoChangeThemeTube();

    std::vector<std::int32_t> balls;
    std::vector<std::string> tubes;
    theme.DoActionChangeThemeBall = [&](const _ThemeBall& ball) {
        balls.push_back(ball.idThemeBall);
        EXPECT_EQ(ball.themeBall.at(15).name(), TestThemeCatalogue::BallSprite(ball.idThemeBall, 15));
    };
    theme.DoActionChangeThemeTube = [&](const platform::Sprite& sprite) { tubes.push_back(sprite.name()); };

    launch.dataInGame.set_indexThemeBall(2);
    launch.dataInGame.set_indexThemeTube(1);
    theme.DoChangeThemeBall();
    theme.DoChangeThemeTube();

    // Ball 3 is one past the last of 3 and tube -2 is below the first; both fall back to index 0
    // for display only.
    platform::Log::StartRecording();
    launch.dataInGame.set_indexThemeBall(3);
    launch.dataInGame.set_indexThemeTube(-2);
    theme.DoChangeThemeBall();
    theme.DoChangeThemeTube();
    EXPECT_EQ(platform::Log::StopRecording().size(), 2u) << "each bad index is logged";

    EXPECT_THAT(balls, ElementsAre(2, 0));
    EXPECT_THAT(tubes, ElementsAre(TestThemeCatalogue::TubeSprite(1), TestThemeCatalogue::TubeSprite(0)));
    EXPECT_EQ(theme.CurrentSpriteTube().name(), TestThemeCatalogue::TubeSprite(0));
    EXPECT_EQ(launch.dataInGame.indexThemeBall(), 3) << "the saved choice is left as it is";

    platform::Log::StartRecording();
    theme.DoChangeThemeBall();
    theme.DoChangeThemeTube();
    EXPECT_TRUE(platform::Log::StopRecording().empty()) << "a bad index is logged once, not at every level";
    platform::Log::StartRecording();
    // 9 is as bad as the -2 before it but a different value, so the component has to remember
    // which index it logged, not just that it logged one.
    launch.dataInGame.set_indexThemeTube(9);
    theme.DoChangeThemeTube();
    EXPECT_EQ(platform::Log::StopRecording().size(), 1u) << "another bad index is logged too";
}
