// Building the largest shipped level (its tubes and balls through the pool, the layout and the
// slots) in the game's own scene, and one frame of that level with every ball in motion.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/_BallFacade.h"
#include "board/_CreatorLevel.h"
#include "board/_CreateLevelFromJson.h"
#include "board/_CreatorTube.h"
#include "board/_FileLevel.h"
#include "board/_LevelPackReader.h"
#include "board/_TubeFacade.h"
#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/sdk/TestServices.h"
#include "startup/GameScene.h"

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

size_t BallCount(const _DataJsonLevel& level) {
    size_t balls = 0;
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels) balls += tube.dataBallInLevels.size();
    return balls;
}

struct ShippedLevel {
    _DataJsonLevel level;
    int numLevel = 0;
};

// The shipped level with the most balls, then the most tubes, and its level number.
const ShippedLevel& LargestShippedLevel() {
    static const ShippedLevel largest = [] {
        const _FileLevel fileLevel = *_FileLevel::Load(_FileLevel::AssetPath());
        ShippedLevel best;
        int numLevel = 3;
        for (int p = 0; p < fileLevel.PackCount(); ++p) {
            const std::optional<_ListDataLevel> pack = _LevelPackReader::ReadListed(fileLevel, p);
            for (const _DataJsonLevel& level : pack.value().data) {
                const size_t balls = BallCount(level), bestBalls = BallCount(best.level);
                if (balls > bestBalls || (balls == bestBalls && level.dataTubeInLevels.size() > best.level.dataTubeInLevels.size()))
                    best = {level, numLevel};
                ++numLevel;
            }
        }
        return best;
    }();
    return largest;
}

// The game's scene headless on a throwaway data folder, past its first frame.
class BoardScene {
public:
    BoardScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "huetubes-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        platform::DataFolder::Use(folder_);
        platform::SaveFile::Default().Open(folder_ / platform::SaveFile::kFileName);
        platform::Log::SetEchoToStderr(false);
        engine_ = std::make_unique<platform::Engine>();
        services_ = std::make_unique<platform::TestServices>(*engine_);
        game_ = std::make_unique<GameScene>(*engine_);
        game_->Start();
        Step();
    }
    ~BoardScene() {
        game_.reset();
        services_.reset();
        engine_.reset();
        platform::Log::SetEchoToStderr(true);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // What the pack builder and the level set-up do for one entry, without reading the pack.
    platform::GameObject* Build(const _DataJsonLevel& level) {
        platform::GameObject* root = engine_->scene().CreateObject("Level");
        _CreateLevelFromJson& builder = game_->container().Resolve<_CreateLevelFromJson>();
        builder.InitList();
        builder.SetLevel(root);
        builder.CreateLevel(level);
        std::vector<_TubeFacade*> tubes = root->GetComponentsInChildren<_TubeFacade>();
        game_->container().Resolve<_CreatorTube>().SortListTube(level.numMaxBallInTube, tubes);
        for (_TubeFacade* tube : tubes) tube->SetListPosBall();
        return root;
    }
    void Destroy(platform::GameObject* root) {
        engine_->scene().Destroy(root);
        Step();
    }
    void Step() { engine_->Step(kFrameSeconds); }
    platform::Container& container() { return game_->container(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::TestServices> services_;
    std::unique_ptr<GameScene> game_;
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
