#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/LevelProof.h"
#include "board/_Level.h"
#include "board/_TubeFacade.h"
#include "board/_TubeEventOnMouse.h"
#include "data/_DataLevel.h"
#include "data/_DataTheme.h"
#include "data/_KeyDataInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/TestServices.h"
#include "popups/_PopupCompleteLevel.h"
#include "popups/_PopupInGame.h"
#include "popups/shop/_PopupShop.h"
#include "startup/GameScene.h"
#include "startup/_Splash.h"
#include "support/FindNamed.h"

namespace {
constexpr int kLevel = 3;
constexpr int kCoinsBefore = 100;
constexpr int kLevelCoins = 25;
// Frames after the winning moves: the popup opens after 60, the next button is tapped at
// kFrameTapNext and the popup has closed some 30 frames later.
constexpr int kFrameTapNext = 170;
constexpr int kFramesAfterSignal = 3;
// The shop's purchase: coins before it, and the frame of the tap on its random button.
constexpr int kShopCoinsBefore = 5000;
constexpr int kFrameTapRandom = 4;

// What an earlier launch left: the level about to be won, some coins and a gift bar.
void StoreStart(const std::filesystem::path& folder, int bar, int coins = kCoinsBefore) {
    _DataLevel record = _DataLevel::FirstRun(5);
    record.numCurrentLevel = record.numMaxLevelReach = kLevel;
    record.numCoin = coins;
    record.numTextProcessingBox = bar;
    record.numFloatProcessingBox = bar / 100.0f;
    platform::SaveFile(folder).SetRecord(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, record);
}

// The game of a child, started on the save in folder, past its splash.
struct ChildGame {
    explicit ChildGame(const std::filesystem::path& folder) {
        platform::DataFolder::Use(folder);
        platform::SaveFile::Default().Open(folder / platform::SaveFile::kFileName);
        game.Start();
        harness.StepFrame();
        if (auto* splash = engine->scene().FindObjectOfType<_Splash>()) splash->gameObject().SetActive(false);
        harness.StepFrames(3);
    }
    void TapCentre(platform::GameObject& object) {
        const platform::Rect rect = object.GetComponent<platform::RectTransform>()->ScreenRect();
        harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }

    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    platform::TestServices services{*engine};
    GameScene game{*engine};
    platform::HeadlessHarness harness{*engine};
};

// The child: plays the level to its end and goes on through the popup, telling the parent once
// it has stepped killFrame frames past the winning moves; the parent kills it within the next
// frames, maybe in the middle of a save.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int signalFd, int killFrame) {
    ChildGame child(folder);
    platform::Engine* engine = child.engine.get();
    platform::HeadlessHarness& harness = child.harness;
    _Level* level = engine->scene().FindObjectOfType<_Level>();
    for (const _LevelMove& move : ProofOf(kLevel))
        for (int id : {move.from, move.to})
            harness.TapObject(level->GetTubeWhenHaveTubeAdd(id).gameObject().GetComponentInChildren<_TubeEventOnMouse>()->gameObject());
    // A few frames past killFrame it waits for the kill, so the kills spread over the timeline
    // however busy the machine is.
    for (int frame = 0; frame < killFrame + kFramesAfterSignal; ++frame) {
        if (frame == killFrame && write(signalFd, "k", 1) != 1) _exit(2);
        if (frame == kFrameTapNext) {
            auto popups = engine->scene().FindObjectsOfType<_PopupCompleteLevel>(true);
            platform::GameObject* next = popups.empty() ? nullptr : FindNamed(popups[0]->gameObject(), "BtnNextLevel");
            if (!next) _exit(3);
            child.TapCentre(*next);
        }
        harness.StepFrame();
    }
    for (;;) pause();
}

// The child: opens the shop and taps its random button at kFrameTapRandom, telling the parent at
// killFrame; the parent kills it within the next frames, maybe in the middle of the purchase.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& folder, int signalFd, int killFrame) {
    ChildGame child(folder);
    child.game.container().Resolve<_PopupInGame>().ShowPopupInGame(_TypePopup::Shop);
    child.harness.StepSeconds(0.5);  // opened, and its strip settled
    auto* shop = child.engine->scene().FindObjectOfType<_PopupShop>();
    platform::GameObject* random = shop ? FindNamed(shop->gameObject(), "BtnRandom") : nullptr;
    if (!random) _exit(3);
    for (int frame = 0; frame < killFrame + kFramesAfterSignal; ++frame) {
        if (frame == killFrame && write(signalFd, "k", 1) != 1) _exit(2);
        if (frame == kFrameTapRandom) child.TapCentre(*random);
        child.harness.StepFrame();
    }
    for (;;) pause();
}

using ChildMain = void (*)(const std::filesystem::path&, int, int);

struct Child {
    pid_t pid = 0;
    int fd = -1;
    std::unique_ptr<TempFolder> folder;
    bool signalled = false;
    std::chrono::steady_clock::time_point killAt;
};

Child Spawn(ChildMain main, int bar, int coins, int killFrame) {
    Child child;
    child.folder = std::make_unique<TempFolder>();
    StoreStart(child.folder->path(), bar, coins);
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe";
    child.pid = fork();
    if (child.pid == 0) {
        close(fds[0]);
        main(child.folder->path(), fds[1], killFrame);
        _exit(4);
    }
    close(fds[1]);
    child.fd = fds[0];
    return child;
}

// The level is raised only together with its coins.
void ExpectLevelWithItsCoinsOrNeither(const Child& child, int& raised) {
    _DataLevel record;
    ASSERT_TRUE(platform::SaveFile(child.folder->path()).GetRecord(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, record));
    const bool before = record.numCurrentLevel == kLevel && record.numCoin == kCoinsBefore;
    const bool after = record.numCurrentLevel == kLevel + 1 && record.numMaxLevelReach == kLevel + 1 &&
                       record.numCoin == kCoinsBefore + kLevelCoins;
    EXPECT_TRUE(before || after) << "level " << record.numCurrentLevel << ", coins " << record.numCoin;
    raised += after;
}

// The theme bought is owned only together with its price paid.
void ExpectThemeWithItsPriceOrNeither(const Child& child, int& bought) {
    platform::SaveFile save(child.folder->path());
    _DataLevel level;
    _DataTheme theme;
    ASSERT_TRUE(save.GetRecord(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, level));
    const bool owned = save.GetRecord(_KeyDataInGame::KEY_SAVE_DATA_THEME, theme) &&
                       theme.listThemeBallUsed.size() > _DataTheme{}.listThemeBallUsed.size();
    const bool paid = level.numCoin < kShopCoinsBefore;
    EXPECT_EQ(owned, paid) << "balls owned " << theme.listThemeBallUsed.size() << ", coins " << level.numCoin;
    bought += owned && paid;
}

// Kills that many children, each at a random moment from its kill frame on, and checks each save
// left behind; returns how many were killed by the signal.
int KillChildren(int kills, const std::function<Child(std::mt19937&, int)>& spawn,
                 const std::function<void(const Child&)>& check) {
    constexpr int kParallel = 8;
    std::mt19937 random(13);
    int killed = 0;
    for (int batch = 0; batch < kills / kParallel; ++batch) {
        std::vector<Child> children;
        for (int i = 0; i < kParallel; ++i) children.push_back(spawn(random, i));
        size_t done = 0;
        while (done < children.size()) {
            std::vector<pollfd> waiting;
            for (const Child& child : children)
                waiting.push_back({child.signalled ? -1 : child.fd, POLLIN, 0});
            poll(waiting.data(), waiting.size(), 1);
            const auto now = std::chrono::steady_clock::now();
            for (size_t i = 0; i < children.size(); ++i) {
                Child& child = children[i];
                if (child.pid == 0) continue;
                if (!child.signalled && (waiting[i].revents & (POLLIN | POLLHUP))) {
                    char byte;
                    child.signalled = true;
                    // Within the next frames, at a moment that may fall inside a save.
                    child.killAt = read(child.fd, &byte, 1) == 1
                                       ? now + std::chrono::microseconds(
                                                   std::uniform_int_distribution<int>(0, 1000)(random))
                                       : now;
                }
                if (child.signalled && now >= child.killAt) {
                    kill(child.pid, SIGKILL);
                    int status = 0;
                    waitpid(child.pid, &status, 0);
                    killed += WIFSIGNALED(status);
                    EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
                    close(child.fd);
                    child.pid = 0;
                    check(child);
                    ++done;
                }
            }
        }
    }
    return killed;
}
}  // namespace

TEST(PopupCompleteLevelKillTest, AGameKilledAnywhereInThePopupKeepsTheRaisedLevelWithItsCoinsOrNeither) {
    constexpr int kKills = 208;
    int raised = 0;
    const int killed = KillChildren(
        kKills,
        [](std::mt19937& random, int i) {
            return Spawn(PlayUntilKilled, i % 2 ? 95 : 10, kCoinsBefore, std::uniform_int_distribution<int>(30, 210)(random));
        },
        [&raised](const Child& child) { ExpectLevelWithItsCoinsOrNeither(child, raised); });
    EXPECT_GE(killed, 200);
    // The kills fall both before and after the level raise.
    EXPECT_GT(raised, 20);
    EXPECT_LT(raised, kKills - 20);
}

TEST(PopupCompleteLevelKillTest, AGameKilledAnywhereInAShopPurchaseKeepsTheThemeWithItsPriceOrNeither) {
    constexpr int kKills = 208;
    int bought = 0;
    const int killed = KillChildren(
        kKills,
        [](std::mt19937& random, int) {
            return Spawn(BuyUntilKilled, 10, kShopCoinsBefore,
                         std::uniform_int_distribution<int>(kFrameTapRandom - 2, kFrameTapRandom)(random));
        },
        [&bought](const Child& child) { ExpectThemeWithItsPriceOrNeither(child, bought); });
    EXPECT_GE(killed, 200);
    // The kills fall both before and after the purchase.
    EXPECT_GT(bought, 20);
    EXPECT_LT(bought, kKills - 20);
}
