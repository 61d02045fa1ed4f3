// One frame step (input, updates, tasks, sequences, tweens, end of frame; no render) of a scene of
// 300 updating objects with 100 waiting coroutines and sequences, without and with 300 running
// tweens; reports the heap allocations per frame, which must stay at 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine/Engine.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WaitForSeconds.h"
#include "platform/tasks/WaitUntil.h"
#include "platform/tween/TweenManager.h"

namespace {
std::atomic<size_t> g_allocations{0};
}

// Counting replacements of the global allocation functions. GCC takes the free() in the matching
// delete for a mismatch with new; it is the pair's own allocator.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace platform;

class Spinner : public Component {
public:
    void Update() override { transform().set_localPosition(transform().localPosition() + Vec3{0.001f, 0, 0}); }

    Task<> WaitLong() { co_await Delay(3'600'000); }
    Task<> WaitForFlag(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
    }
    Task<> EveryFrame() {
        for (;;) co_await NextFrame();
    }
    Sequence Tick() {
        for (;;) co_await WaitForSeconds(1);
    }
};

void RunFrames(benchmark::State& state, bool withTweens) {
    Engine engine;
    bool never = false;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 300; ++i) spinners.push_back(engine.scene().CreateObject("spinner")->AddComponent<Spinner>());
    for (int i = 0; i < 25; ++i) {
        spinners[i]->WaitLong();
        spinners[25 + i]->WaitForFlag(never);
        spinners[50 + i]->EveryFrame();
        RunSequence(spinners[75 + i]->Tick());
    }
    if (withTweens)
        for (Spinner* s : spinners)
            engine.tweens().MoveLocalY(s->transform(), 3, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);  // warm up: every list has its capacity

    const size_t before = g_allocations.load();
    for (auto _ : state) engine.Step(1.0f / 60);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_FrameWithWaitingCoroutines(benchmark::State& state) { RunFrames(state, false); }
void BM_FrameWithCoroutinesAndTweens(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FrameWithWaitingCoroutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithCoroutinesAndTweens)->Unit(benchmark::kMicrosecond);
}  // namespace
