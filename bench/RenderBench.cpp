// One frame of the largest shipped level, built and themed by the game's own scene, drawn at
// 540 x 960 by the software renderer over the full-screen background, with every ball moving
// (so that nothing on the board can be skipped).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "board/_BallFacade.h"
#include "board/_FileLevel.h"
#include "board/_Level.h"
#include "board/_LevelPackReader.h"
#include "board/_TubeFacade.h"
#include "data/_DataInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/sdk/TestServices.h"
#include "startup/GameScene.h"

namespace {

// The level number of the shipped level with the most balls.
int LargestShippedLevel() {
    const _FileLevel fileLevel = *_FileLevel::Load(_FileLevel::AssetPath());
    int best = 3, numLevel = 3;
    size_t mostBalls = 0;
    for (int p = 0; p < fileLevel.PackCount(); ++p) {
        const _ListDataLevel pack = _LevelPackReader::ReadListed(fileLevel, p).value();
        for (const _DataJsonLevel& level : pack.data) {
            size_t balls = 0;
            for (const auto& tube : level.dataTubeInLevels) balls += tube.dataBallInLevels.size();
            if (balls > mostBalls) mostBalls = balls, best = numLevel;
            ++numLevel;
        }
    }
    return best;
}

// The game's scene on a throwaway data folder, at the largest level, as a new player sees it.
class DrawnBoard {
public:
    DrawnBoard() {
        std::string pattern = (std::filesystem::temp_directory_path() / "huetubes-render-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        platform::DataFolder::Use(folder_);
        platform::SaveFile::Default().Open(folder_ / platform::SaveFile::kFileName);
        platform::Log::SetEchoToStderr(false);
        engine_ = std::make_unique<platform::Engine>();
        services_ = std::make_unique<platform::TestServices>(*engine_);
        game_ = std::make_unique<GameScene>(*engine_);
        game_->Start();
        game_->container().Resolve<_DataInGame>().set_numCurrentLevel(LargestShippedLevel());
        platform::HeadlessHarness(*engine_).StepSeconds(1.5);
        tubes_ = engine_->scene().FindObjectOfType<_Level>()->listTubeInLevel();
        CollectBalls();
    }
    ~DrawnBoard() {
        game_.reset();
        services_.reset();
        engine_.reset();
        platform::Log::SetEchoToStderr(true);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    platform::Scene& scene() { return engine_->scene(); }
    size_t tubes() const { return tubes_.size(); }
    size_t balls() const { return balls_.size(); }

    // Each ball bobs about its slot, a little differently every frame.
    void MoveBalls(int frame) {
        for (size_t i = 0; i < balls_.size(); ++i)
            balls_[i].first->set_position(balls_[i].second + platform::Vec3{0, 0.3f * std::sin(0.1f * frame + i), 0});
    }

private:
    void CollectBalls() {
        for (_TubeFacade* tube : tubes_)
            for (const auto& ball : tube->listBallCurrentTube()) balls_.emplace_back(&ball->transform(), ball->transform().position());
    }

    std::filesystem::path folder_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::TestServices> services_;
    std::unique_ptr<GameScene> game_;
    std::vector<_TubeFacade*> tubes_;
    std::vector<std::pair<platform::Transform*, platform::Vec3>> balls_;
};

void BM_RenderLargestLevelEveryBallMoving(benchmark::State& state) {
    DrawnBoard board;
    platform::OffscreenRenderer renderer(540, 960);
    renderer.Render(board.scene());  // textures loaded before timing
    if (const char* keep = std::getenv("HUETUBES_KEEP_SHOTS")) renderer.SavePng(std::string(keep) + "/render-bench.png");
    int frame = 0;
    for (auto _ : state) {
        board.MoveBalls(++frame);
        renderer.Render(board.scene());
    }
    state.counters["tubes"] = static_cast<double>(board.tubes());
    state.counters["balls"] = static_cast<double>(board.balls());
    state.counters["commands"] = static_cast<double>(renderer.lastDrawList().commands.size());
}
BENCHMARK(BM_RenderLargestLevelEveryBallMoving)->Unit(benchmark::kMillisecond);

}  // namespace
