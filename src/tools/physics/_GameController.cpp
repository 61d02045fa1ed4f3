/*
 * Runs the board's reset and its win check as timed sequences. A reset empties the tubes, waits,
 * deals random ball indices into them, waits again and then has each tube turn its indices into
 * placed balls. The win check reads the tubes' counts and states and shows the popup after a
 * delay.
 */
#include "tools/physics/_GameController.h"

#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "tools/physics/_Ball.h"
#include "tools/physics/_StateTube.h"
#include "tools/physics/_Tube.h"

namespace {
constexpr float kDelayClearTubes = 0.3f;
constexpr float kDelayDealt = 0.5f;
constexpr float kDelayShowWin = 1.0f;
constexpr int kMaxTubeNull = 2;
}  // namespace

void _GameController::OnDestroy() {
    // A newer controller may have taken the slot in its Awake, and must keep it.
    if (instance.get() == this) instance = nullptr;
}

void _GameController::ClearSelection() {
    _ballCurrentChoosing = nullptr;
    _idTubeCurrentChossing = -1;
}

// A press during an earlier reset ends that reset first, so only one deal is ever under way.
void _GameController::ReSetGame() {
    platform::StopSequence(_sequenceReset);
    _sequenceReset = platform::RunSequence(WaitClickReset());
}

platform::Sequence _GameController::WaitClickReset() {
    ClearSelection();
    for (auto& tube : _listTube) {
        if (!tube) continue;
        // The deal appends to this list, so leftover indices would put one ball in two tubes.
        tube->listIndexBall.clear();
        tube->ClearListBall();
    }
    co_await platform::WaitForSeconds(kDelayClearTubes);
    // The second stage takes over the handle, so a new press can stop the reset during either
    // wait.
    _sequenceReset = platform::RunSequence(WaitResetData());
}

platform::Sequence _GameController::WaitResetData() {
    SetRandomListData();
    co_await platform::WaitForSeconds(kDelayDealt);
    ClearData();
}

// Up to two tubes are left empty, each of the leading tubes by a coin toss; the others take
// _maxBallInTube random balls each while balls remain.
void _GameController::SetRandomListData() {
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(_listBallInLevel.size()); ++i) pool.push_back(i);
    int numTubeNull = 0;
    for (auto& tube : _listTube) {
        if (!tube) continue;
        // With five tubes of four and twelve balls, two skipped tubes leave three that take 4
        // each; with one skipped, the last of the other four gets none.
        if (numTubeNull < kMaxTubeNull && platform::Random::Range(0, 2) == 0) {
            ++numTubeNull;
            continue;
        }
        for (int i = 0; i < _maxBallInTube && !pool.empty(); ++i) {
            const int pick = platform::Random::Range(0, static_cast<int>(pool.size()));
            tube->listIndexBall.push_back(pool[pick]);
            // Erasing the pick keeps a ball from being dealt twice.
            pool.erase(pool.begin() + pick);
        }
    }
}

void _GameController::ClearData() {
    for (auto& tube : _listTube)
        if (tube) tube->SetListBall();
}

void _GameController::CheckWin() {
    if (IsWon()) _sequenceWin = platform::RunSequence(WaitCheckWin());
}

bool _GameController::IsWon() const {
    for (const auto& tube : _listTube) {
        // An empty tube doesn't stand in the way of a win; one with balls must be both full and
        // Complete.
        if (!tube || tube->GetNumBallInTube() == 0) continue;
        if (tube->GetNumBallInTube() < _maxBallInTube || tube->GetStateTube() != _StateTube::Complete) return false;
    }
    return true;
}

platform::Sequence _GameController::WaitCheckWin() {
    co_await platform::WaitForSeconds(kDelayShowWin);
    if (_popupWin) _popupWin->SetActive(true);
}
