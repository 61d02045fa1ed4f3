// One frame of the largest shipped level, built and themed by the game's own scene, drawn at
// 540 x 960 by the software renderer over the full-screen background, with every ball moving
// (so that nothing on the board can be skipped).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchGame.h"
#include "board/_BallFacade.h"
#include "board/_Level.h"
#include "board/_TubeFacade.h"
#include "data/_DataInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/Engine.h"

namespace {

// The game's scene on a throwaway data folder, at the largest level, as a new player sees it.
class DrawnBoard {
public:
    DrawnBoard() {
        game_.container().Resolve<_DataInGame>().set_numCurrentLevel(LargestShippedLevel().numLevel);
        platform::HeadlessHarness(game_.engine()).StepSeconds(1.5);
        tubes_ = game_.scene().FindObjectOfType<_Level>()->listTubeInLevel();
        CollectBalls();
    }
    platform::Scene& scene() { return game_.scene(); }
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

    BenchGame game_;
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
