// One frame of the largest shipped level drawn at 540 x 960 by the software renderer, with
// every ball moving (so nothing can be skipped), over the full-screen background.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "board/_FileLevel.h"
#include "board/_LevelPackReader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tools/art/_ArtGenerator.h"

namespace {

// The level with the most balls among the shipped packs.
_DataJsonLevel LargestShippedLevel() {
    _DataJsonLevel largest;
    size_t mostBalls = 0;
    const auto fileLevel = _FileLevel::Load(_FileLevel::AssetPath());
    for (int p = 0; fileLevel && p < fileLevel->PackCount(); ++p)
        if (auto pack = _LevelPackReader::ReadListed(*fileLevel, p))
            for (const _DataJsonLevel& level : pack->data) {
                size_t balls = 0;
                for (const auto& tube : level.dataTubeInLevels) balls += tube.dataBallInLevels.size();
                if (balls > mostBalls) mostBalls = balls, largest = level;
            }
    return largest;
}

float TubeHeightScale(int capacity) { return 0.34f + 0.1f * (capacity - 3); }

struct Board {
    platform::Engine engine;
    std::vector<platform::GameObject*> balls;
    std::vector<platform::Vec3> homes;
    size_t tubes = 0;

    explicit Board(const _DataJsonLevel& level) {
        auto& scene = engine.scene();
        platform::GameObject* eye = scene.CreateObject("camera");
        eye->set_tag(platform::Camera::kMainCameraTag);
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->set_orthographicSize(9.6f);  // the fitted size zoomed out by 1.5 for a large level

        platform::GameObject* canvas = scene.CreateObject("canvas");
        auto* backdrop = canvas->AddComponent<platform::Canvas>();
        backdrop->set_renderMode(platform::Canvas::RenderMode::ScreenSpaceCamera);
        backdrop->set_sortingOrder(-100);
        canvas->AddComponent<platform::CanvasScaler>()->set_referenceResolution({1080, 1920});
        auto* bg = scene.CreateObject("background", canvas)->AddComponent<platform::RectTransform>();
        bg->set_anchorMin({0, 0});
        bg->set_anchorMax({1, 1});
        bg->set_sizeDelta({0, 0});
        bg->gameObject().AddComponent<platform::Image>()->set_sprite(_ArtGenerator::BackgroundPath("Night"));

        const int capacity = level.numMaxBallInTube;
        for (const auto& tubeData : level.dataTubeInLevels) {
            const platform::Vec3 at{tubeData.posTube.x / 100, tubeData.posTube.y / 100 - 1.4f, 0};
            platform::GameObject* tube = scene.CreateObject("tube");
            tube->transform().set_position(at);
            tube->transform().set_localScale({1, TubeHeightScale(capacity), 1});
            tube->AddComponent<platform::SpriteRenderer>(platform::Sprite(_ArtGenerator::TubePath("Glass"), {88, 640}, 100, {0.5f, 0}));
            for (size_t slot = 0; slot < tubeData.dataBallInLevels.size(); ++slot) {
                platform::GameObject* ball = scene.CreateObject("ball");
                homes.push_back({at.x, at.y + 0.42f + 0.64f * slot, 0});
                ball->transform().set_position(homes.back());
                const int colour = static_cast<int>(tubeData.dataBallInLevels[slot].idOfBall);
                ball->AddComponent<platform::SpriteRenderer>(platform::Sprite(_ArtGenerator::BallPath("Classic", colour), {64, 64}))
                    ->set_sortingOrder(1);
                balls.push_back(ball);
            }
            ++tubes;
        }
    }

    void MoveBalls(int frame) {
        for (size_t i = 0; i < balls.size(); ++i)
            balls[i]->transform().set_position(homes[i] + platform::Vec3{0, 0.3f * std::sin(0.1f * frame + i), 0});
    }
};

void BM_RenderLargestLevelEveryBallMoving(benchmark::State& state) {
    Board board(LargestShippedLevel());
    platform::OffscreenRenderer renderer(540, 960);
    renderer.Render(board.engine.scene());  // textures loaded before timing
    if (const char* keep = std::getenv("HUETUBES_KEEP_SHOTS")) renderer.SavePng(std::string(keep) + "/render-bench.png");
    int frame = 0;
    for (auto _ : state) {
        board.MoveBalls(++frame);
        renderer.Render(board.engine.scene());
    }
    state.counters["tubes"] = static_cast<double>(board.tubes);
    state.counters["balls"] = static_cast<double>(board.balls.size());
    state.counters["commands"] = static_cast<double>(renderer.lastDrawList().commands.size());
}
BENCHMARK(BM_RenderLargestLevelEveryBallMoving)->Unit(benchmark::kMillisecond);

}  // namespace
