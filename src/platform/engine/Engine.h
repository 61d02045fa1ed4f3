#pragma once
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/sdk/DispatchQueue.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/TweenManager.h"

namespace platform {

// One running game: its time, scene and frame-loop services. The most recently created
// engine is the current one, which tasks, tweens and sequences started by game code use.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    Time& time() { return time_; }
    Scene& scene() { return scene_; }
    TaskScheduler& tasks() { return tasks_; }
    SequenceScheduler& sequences() { return sequences_; }
    TweenManager& tweens() { return tweens_; }
    DispatchQueue& dispatch() { return dispatch_; }
    Input& input() { return input_; }

    void set_renderer(Renderer* renderer) { renderer_ = renderer; }

    // One frame: input, dispatch queue, starts and updates with due tasks, sequences then
    // tweens, end-of-frame waits and deferred destroys, then rendering.
    void Step(float unscaledDelta);

private:
    Engine* previous_;
    Time time_;
    DispatchQueue dispatch_;
    TaskScheduler tasks_;
    SequenceScheduler sequences_;
    TweenManager tweens_;
    Input input_;
    Renderer* renderer_ = nullptr;
    Scene scene_;  // last: torn down first, while the schedulers still exist
};

}  // namespace platform
