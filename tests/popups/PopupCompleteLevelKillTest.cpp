#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/LevelProof.h"
#include "board/_Level.h"
#include "board/_TubeFacade.h"
#include "board/_TubeEventOnMouse.h"
#include "data/_DataLevel.h"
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

// What an earlier launch left: the level about to be won, some coins and a gift bar.
void StoreStart(const std::filesystem::path& folder, int bar) {
    _DataLevel record = _DataLevel::FirstRun(5);
    record.numCurrentLevel = record.numMaxLevelReach = kLevel;
    record.numCoin = kCoinsBefore;
    record.numTextProcessingBox = bar;
    record.numFloatProcessingBox = bar / 100.0f;
    platform::SaveFile(folder).SetRecord(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, record);
}

// The child: plays the level to its end and goes on through the popup, telling the parent once
// it has stepped killFrame frames past the winning moves; the parent kills it within the next
// frames, maybe in the middle of a save.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int signalFd, int killFrame) {
    platform::DataFolder::Use(folder);
    platform::SaveFile::Default().Open(folder / platform::SaveFile::kFileName);
    auto engine = std::make_unique<platform::Engine>();
    platform::TestServices services{*engine};
    GameScene game{*engine};
    platform::HeadlessHarness harness{*engine};
    game.Start();
    harness.StepFrame();
    if (auto* splash = engine->scene().FindObjectOfType<_Splash>()) splash->gameObject().SetActive(false);
    harness.StepFrames(3);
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
            const platform::Rect rect = next->GetComponent<platform::RectTransform>()->ScreenRect();
            harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
        }
        harness.StepFrame();
    }
    for (;;) pause();
}

struct Child {
    pid_t pid = 0;
    int fd = -1;
    std::unique_ptr<TempFolder> folder;
    bool signalled = false;
    std::chrono::steady_clock::time_point killAt;
};

Child Spawn(int bar, int killFrame) {
    Child child;
    child.folder = std::make_unique<TempFolder>();
    StoreStart(child.folder->path(), bar);
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe";
    child.pid = fork();
    if (child.pid == 0) {
        close(fds[0]);
        PlayUntilKilled(child.folder->path(), fds[1], killFrame);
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
}  // namespace

TEST(PopupCompleteLevelKillTest, AGameKilledAnywhereInThePopupKeepsTheRaisedLevelWithItsCoinsOrNeither) {
    constexpr int kKills = 208, kParallel = 8;
    std::mt19937 random(13);
    int raised = 0, killed = 0;
    for (int batch = 0; batch < kKills / kParallel; ++batch) {
        std::vector<Child> children;
        for (int i = 0; i < kParallel; ++i)
            children.push_back(Spawn(i % 2 ? 95 : 10, std::uniform_int_distribution<int>(30, 210)(random)));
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
                    ExpectLevelWithItsCoinsOrNeither(child, raised);
                    ++done;
                }
            }
        }
    }
    EXPECT_GE(killed, 200);
    // The kills fall both before and after the level raise.
    EXPECT_GT(raised, 20);
    EXPECT_LT(raised, kKills - 20);
}
