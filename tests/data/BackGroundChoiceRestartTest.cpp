/*
 * Starts the complete game headless, twice on the same data folder, to check which background
 * index survives a restart. Each start builds its own engine, services and game, so the folder is
 * what links one run to the next. A background picked in the shop must outlast a differing remote
 * default, and without a pick the remote default decides. Both the stored index and the sprite on
 * screen are compared, so a right number with a wrong picture still fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/TestServices.h"
#include "popups/shop/_PopupShop.h"
#include "startup/GameScene.h"
#include "startup/_Splash.h"
#include "support/FindNamed.h"
#include "support/UseDataFolder.h"

using Status = platform::RemoteConfigPort::DependencyStatus;
using Outcome = platform::RemoteConfigPort::FetchOutcome;

namespace {
// One launch of the whole game on a data folder that outlives it, at level 30, with the remote
// configuration answering (a value of its own, or a failed fetch when given none).
class Launch {
public:
    Launch(const std::filesystem::path& folder, const std::optional<std::string>& remoteBackGround)
        : previousFolder_(UseDataFolder(folder)) {
        game.Start();
        data().StartAtLevel(30);
        harness.StepFrame();
        if (auto* splash = engine.scene().FindObjectOfType<_Splash>()) splash->gameObject().SetActive(false);
        services.remoteConfig.CompleteFix(Status::Available);
        if (remoteBackGround) services.remoteConfig.values = {{"set_background_default", *remoteBackGround}};
        services.remoteConfig.CompleteFetch(remoteBackGround ? Outcome::Success : Outcome::Failure);
        services.remoteConfig.CompleteActivate();
        harness.StepSeconds(1);
    }
    ~Launch() { platform::DataFolder::Use(previousFolder_); }

    _DataInGame& data() { return game.container().Resolve<_DataInGame>(); }
    const std::vector<platform::Sprite>& backGrounds() {
        return game.container().Resolve<_ThemeInGame>().themeBackGround().themeBackGround;
    }
    std::string BackGroundShown() {
        return engine.scene().Find(GameScene::kBackGroundName)->GetChild(0)->GetComponent<platform::Image>()->sprite();
    }
    void Tap(platform::GameObject& part) {
        const platform::Rect rect = part.GetComponent<platform::RectTransform>()->ScreenRect();
        // The tap lands on the centre of the part: one at x 100 with width 40 is hit at x 120.
        harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    // Puts an owned background in use in the shop, by taps from the heads-up display.
    void ChooseInShop(int backGround) {
        Tap(*FindNamed(game.container().Resolve<_UiInGamePlay>().gameObject(), "BtnShop"));
        harness.StepSeconds(0.5);
        _PopupShop* shop = engine.scene().FindObjectOfType<_PopupShop>();
        // A fatal assertion returns from this helper only, so the calling test carries on to its
        // own checks.
        ASSERT_NE(shop, nullptr);
        Tap(*FindNamed(shop->gameObject(), "BtnTabTHEME"));
        harness.StepSeconds(_PopupShop::kDurationSlidePage + 0.1);
        // Relies on the theme page holding its backgrounds in index order: child 1 has to select
        // index 1.
        Tap(*shop->GetContentView(_TypeTabButtonShop::Theme)->GetChild(static_cast<size_t>(backGround)));
        Tap(*FindNamed(shop->gameObject(), "BtnClose"));
        harness.StepSeconds(0.5);
    }

private:
    // Stays the first member: members are built in declaration order, so the data folder is
    // switched before the engine, services and game exist.
    std::filesystem::path previousFolder_;

public:
    platform::Engine engine;
    platform::TestServices services{engine};
    GameScene game{engine};
    platform::HeadlessHarness harness{engine};
};
}  // namespace

TEST(BackGroundChoiceRestartTest, TheBackGroundThePlayerChoseIsKeptAcrossARestart) {
    // The remote value 3 differs from the chosen 1, so a default that overrode the choice would
    // show; the second round has the fetch fail instead.
    for (const std::optional<std::string>& remote : {std::optional<std::string>("3"), std::optional<std::string>()}) {
        SCOPED_TRACE(remote.value_or("no remote value"));
        TempFolder folder;
        {
            // The inner scope ends the first launch, which also restores the previous folder,
            // before the second one is built.
            Launch first(folder.path(), std::nullopt);
            first.ChooseInShop(1);
            ASSERT_EQ(first.data().indexThemeBackGround(), 1);
            ASSERT_EQ(first.BackGroundShown(), first.backGrounds()[1].name());
        }
        Launch second(folder.path(), remote);
        EXPECT_EQ(second.data().indexThemeBackGround(), 1);
        EXPECT_EQ(second.BackGroundShown(), second.backGrounds()[1].name());
    }
}

// A player who never chose one gets the remote default, when one is read, at every launch.
TEST(BackGroundChoiceRestartTest, APlayerWhoNeverChoseGetsTheRemoteDefault) {
    TempFolder folder;
    { Launch first(folder.path(), std::nullopt); }
    // The folder already holds a save from a launch without a pick; index 3 shows that this save
    // is not mistaken for a player's choice.
    Launch second(folder.path(), "3");
    EXPECT_EQ(second.data().indexThemeBackGround(), 3);
    EXPECT_EQ(second.BackGroundShown(), second.backGrounds()[3].name());
}
