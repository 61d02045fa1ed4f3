#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "board/_Level.h"
#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/TestServices.h"
#include "services/_AdsManager.h"
#include "startup/GameScene.h"
#include "startup/_Splash.h"
#include "support/FindNamed.h"
#include "support/UseDataFolder.h"

using namespace std::chrono_literals;

namespace {
// The whole game at a pack level over the desktop's own ads network, whose events come on its
// worker thread, on the manual clock.
class GameOverLocalAds {
public:
    GameOverLocalAds() : previousFolder_(UseDataFolder(folder.path())) {
        game.Start();
        game.container().Resolve<_DataInGame>().StartAtLevel(30);
        harness.StepFrame();
        if (auto* splash = engine.scene().FindObjectOfType<_Splash>()) splash->gameObject().SetActive(false);
    }
    ~GameOverLocalAds() { platform::DataFolder::Use(previousFolder_); }

    // Steps zero-length frames (the ad's clock stands still) until the worker's answers are in;
    // the deadline is generous, since a loaded machine can hold the worker back.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
            harness.StepFrames(1);
        }
        return true;
    }
    void TapButton(const char* name) {
        platform::GameObject* button = FindNamed(game.container().Resolve<_UiInGamePlay>().gameObject(), name);
        const platform::Rect rect = button->GetComponent<platform::RectTransform>()->ScreenRect();
        harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }
    void TapClose() {
        const platform::Rect close = platform::AdOverlayState::CloseControlRect(
            static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
        harness.TapScreen({close.x + close.width / 2, close.y + close.height / 2});
    }
    // Whether the game holds a loaded rewarded video: the worker loads it in its own time, so a
    // tap on an aid before then shows nothing.
    bool VideoLoaded() {
        for (const auto& source : game.container().Resolve<_AdsManager>().listAdsInGame())
            if (source->IsVideo()) return true;
        return false;
    }
    size_t Tubes() { return engine.scene().FindObjectOfType<_Level>()->listTubeInLevel().size(); }

    TempFolder folder;

private:
    std::filesystem::path previousFolder_;

public:
    platform::Engine engine;
    platform::TestServices services{engine};
    platform::LocalAdNetwork& ads = platform::Services::Install(std::make_unique<platform::LocalAdNetwork>(
        engine, platform::LocalAdNetwork::Options{1.0, 1, 0ms, 0ms, 30.0}));
    GameScene game{engine};
    platform::HeadlessHarness harness{engine};
};
}  // namespace

// The extra tube's video closed by its close control pays nothing; the close runs its handler,
// which loads the next video, so the offer stands again.
TEST(AdClosedEarlyInPlayTest, AVideoClosedEarlyByItsCloseControlPaysNothing) {
    GameOverLocalAds play;
    play.harness.StepSeconds(1);
    const size_t tubes = play.Tubes();
    ASSERT_TRUE(play.StepUntil([&] { return play.VideoLoaded(); }));
    play.TapButton("BtnAddTube");
    ASSERT_TRUE(play.StepUntil([&] { return play.ads.overlay().fullScreenShown; }));
    play.TapClose();
    EXPECT_TRUE(play.ads.overlay().fullScreenShown) << "the close control comes a moment later";
    play.harness.StepSeconds(platform::LocalAdNetwork::kSecondsUntilClose);
    play.TapClose();
    EXPECT_FALSE(play.ads.overlay().fullScreenShown);

    auto& hud = play.game.container().Resolve<_UiInGamePlay>();
    ASSERT_TRUE(play.StepUntil([&] { return play.services.analytics.Count("ad_video_show") == 1; }));
    play.harness.StepSeconds(1);
    EXPECT_EQ(play.Tubes(), tubes);
    EXPECT_FALSE(hud.isAddedTube());
    EXPECT_EQ(play.services.analytics.Count("ad_video_reward"), 0);

    play.harness.StepSeconds(3.1);  // the video's reload
    ASSERT_TRUE(play.StepUntil([&] { return play.VideoLoaded(); })) << "the next video was loaded";
    play.TapButton("BtnAddTube");
    EXPECT_TRUE(play.StepUntil([&] { return play.ads.overlay().fullScreenShown; })) << "the next video was loaded";
}
