/*
 * Drives a single engine step with one piece of work queued for each stage, and compares the log
 * that the callbacks leave behind with the expected sequence. Recorder's hooks and coroutines,
 * plus two lambdas, append to the global list. The work is queued in a different order than it is
 * expected to run, so the log shows the engine's order and not the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/tasks/EndOfFrame.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WaitForSeconds.h"

using namespace platform;

namespace {
std::vector<std::string> g_order;

class Recorder : public Component {
public:
    void Start() override {
        if (!started_) g_order.push_back("start");
        started_ = true;
    }
    void Update() override {
        if (!updated_) g_order.push_back("update");
        updated_ = true;
    }
    void OnTap() override { g_order.push_back("tap"); }
    void OnDestroy() override { g_order.push_back("destroy"); }

    Task<> AfterNextFrame() {
        co_await NextFrame();
        g_order.push_back("task");
        co_await EndOfFrame();
        g_order.push_back("end of frame");
    }
    Sequence Timed() {
        co_await WaitForSeconds(0);
        g_order.push_back("sequence");
    }

    static void Reset() { started_ = updated_ = false; }

private:
    // Shared by both Recorder objects in the test, so start and update are logged once however
    // many instances run; Reset must clear them before the objects run.
    static inline bool started_ = false;
    static inline bool updated_ = false;
};
}  // namespace

// One frame runs input, the dispatch queue, starts, updates with due tasks, sequences, tweens,
// end-of-frame waits, then deferred destroys.
TEST(EngineFrameOrderTest, OneFrameRunsItsStepsInTheFixedOrder) {
    g_order.clear();
    Recorder::Reset();
    Engine engine;
    Screen::SetSize(540, 960);
    GameObject* cameraObject = engine.scene().CreateObject("camera");
    cameraObject->set_tag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>();
    GameObject* target = engine.scene().CreateObject("target");
    target->AddComponent<BoxCollider2D>();
    auto* recorder = target->AddComponent<Recorder>();

    recorder->AfterNextFrame();
    RunSequence(recorder->Timed());
    // The tween lasts 0.01 s and the step is about 0.0167 s, so it completes within this one
    // frame.
    engine.tweens().MoveX(target->transform(), 0, 0.01f).OnComplete([] { g_order.push_back("tween"); });
    engine.dispatch().Post([] { g_order.push_back("dispatch"); });
    engine.input().QueueTap({270, 480});
    // Has no collider, so the tap can't reach it; it is here only to supply the destroy entry.
    GameObject* doomed = engine.scene().CreateObject("doomed");
    doomed->AddComponent<Recorder>();
    engine.scene().Destroy(doomed);
    engine.Step(1.0f / 60);

    EXPECT_EQ(g_order, (std::vector<std::string>{"tap", "dispatch", "start", "update", "task", "sequence", "tween",
                                                 "end of frame", "destroy"}));
}
