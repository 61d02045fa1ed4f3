// Advancing 300 running tweens once: the time per frame, and heap allocations per frame
// (counted by replacing the global allocation functions of this program).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine/Engine.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// These replace the global pair, so the memory they free did come from malloc above; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace platform;

// A scene of 300 tweens of the kinds the board and popups run: moves, one-axis bounces, scales,
// spins and shakes, all looping so that none ends during the measurement.
void FillScene(Engine& engine, int count) {
    GameObject* parent = engine.scene().CreateObject("level");
    for (int i = 0; i < count; ++i) {
        Transform& t = engine.scene().CreateObject("ball", parent)->transform();
        TweenManager& tweens = engine.tweens();
        switch (i % 5) {
            case 0: tweens.Move(t, {1, 2, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: tweens.MoveY(t, 3, 0.35f).SetEase(Ease::OutBounce).SetLoops(-1, LoopType::Yoyo); break;
            case 2: tweens.Scale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
            case 3: tweens.Rotate(t, 90, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental); break;
            case 4: tweens.ShakePosition(t, 0.8f, {0.2f, 0.2f, 0}).SetLoops(-1); break;
        }
    }
}

void BM_TweenUpdate300(benchmark::State& state) {
    Engine engine;
    FillScene(engine, 300);
    Time time;
    time.BeginFrame(1.0f / 60);
    engine.tweens().Update(time);  // first update reads the start values
    const long before = g_allocations.load();
    for (auto _ : state) engine.tweens().Update(time);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(g_allocations.load() - before) / double(state.iterations()));
    state.counters["tweens"] = double(engine.tweens().ActiveCount());
}
BENCHMARK(BM_TweenUpdate300)->Unit(benchmark::kMicrosecond);
}  // namespace
