// Building the largest shipped level (its tubes and balls through the pool, the layout and the
// slots) in the game's own scene, and one frame of that level with every ball in motion.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "board/_BallFacade.h"
#include "board/_CreatorLevel.h"
#include "board/_CreateLevelFromJson.h"
#include "board/_CreatorTube.h"
#include "board/_TubeFacade.h"
#include "data/_DataInGame.h"
#include "platform/engine/Engine.h"

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The game's scene headless on a throwaway data folder, past its first frame.
class BoardScene {
public:
    BoardScene() { Step(); }

    // What the pack builder and the level set-up do for one entry, without reading the pack.
    platform::GameObject* Build(const _DataJsonLevel& level) {
        platform::GameObject* root = game_.scene().CreateObject("Level");
        _CreateLevelFromJson& builder = game_.container().Resolve<_CreateLevelFromJson>();
        builder.InitList();
        builder.SetLevel(root);
        builder.CreateLevel(level);
        std::vector<_TubeFacade*> tubes = root->GetComponentsInChildren<_TubeFacade>();
        game_.container().Resolve<_CreatorTube>().SortListTube(level.numMaxBallInTube, tubes);
        for (_TubeFacade* tube : tubes) tube->SetListPosBall();
        return root;
    }
    void Destroy(platform::GameObject* root) {
        game_.scene().Destroy(root);
        Step();
    }
    void Step() { game_.engine().Step(kFrameSeconds); }
    platform::Container& container() { return game_.container(); }

private:
    BenchGame game_;
};

void BuildLargestShippedLevel(benchmark::State& state) {
    const _DataJsonLevel& level = LargestShippedLevel().level;
    BoardScene scene;
    for (auto _ : state) {
        platform::GameObject* root = scene.Build(level);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        scene.Destroy(root);
        state.ResumeTiming();
    }
    state.counters["tubes"] = static_cast<double>(level.dataTubeInLevels.size());
    state.counters["balls"] = static_cast<double>(BallCount(level));
}

// Every ball travels to the mouth of the next tube and drops into a slot there; the motions are
// started again before any of them ends, so every measured frame moves every ball.
void StartEveryBallMoving(const std::vector<_TubeFacade*>& tubes) {
    for (size_t t = 0; t < tubes.size(); ++t) {
        const _TubeFacade& target = *tubes[(t + 1) % tubes.size()];
        const platform::Vec2 head = target.posHeadTube().xy();
        for (const auto& ball : tubes[t]->listBallCurrentTube()) ball->DoMoveBallToHeadTube(head, target.listPosBall().front());
    }
}

// The game's whole path for a level number: its pack read, decrypted and parsed, a new root
// with its controller, and the build; the layout follows in the controller's set-up.
void BuildLargestShippedLevelFromItsPack(benchmark::State& state) {
    BoardScene scene;
    scene.container().Resolve<_DataInGame>().set_numCurrentLevel(LargestShippedLevel().numLevel);
    _CreatorLevel& creator = scene.container().Resolve<_CreatorLevel>();
    for (auto _ : state) {
        platform::GameObject* root = creator.CreateLevelInResource2();
        if (!root) state.SkipWithError("the level was not built");
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        scene.Step();
        state.ResumeTiming();
    }
}

void FrameWithEveryBallMoving(benchmark::State& state) {
    const _DataJsonLevel& level = LargestShippedLevel().level;
    BoardScene scene;
    platform::GameObject* root = scene.Build(level);
    scene.Step();  // the tubes and balls start
    const std::vector<_TubeFacade*> tubes = root->GetComponentsInChildren<_TubeFacade>();
    constexpr int kFramesPerMotion = 20;  // well inside a travel and its drop
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerMotion == 0) {
            state.PauseTiming();
            StartEveryBallMoving(tubes);
            state.ResumeTiming();
        }
        scene.Step();
    }
    size_t moving = 0;
    for (const _TubeFacade* tube : tubes)
        for (const auto& ball : tube->listBallCurrentTube()) moving += ball->IsMoving();
    state.counters["balls"] = static_cast<double>(BallCount(level));
    state.counters["moving_at_end"] = static_cast<double>(moving);
}
}  // namespace

BENCHMARK(BuildLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildLargestShippedLevelFromItsPack)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithEveryBallMoving)->Unit(benchmark::kMicrosecond);
