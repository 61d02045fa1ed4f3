/*
 * Tracks the current engine and runs its frames in a fixed order. Each engine remembers the one
 * before it, so nested engines must be destroyed in reverse order of creation.
 */
#include "platform/engine/Engine.h"

#include <cassert>

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : previous_(g_current) { g_current = this; }

Engine::~Engine() {
    scene_.Clear();  // objects' destroy steps run while the engine is still current
    g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::Step(float unscaledDelta) {
    time_.BeginFrame(unscaledDelta);
    input_.Dispatch(scene_);
    dispatch_.Drain();
    scene_.RunStarts();
    scene_.RunUpdates();
    tasks_.Update(time_);
    sequences_.Update(time_);
    tweens_.Update(time_);
    tasks_.RunEndOfFrame();
    // Deferred destroys come before rendering, so the renderer sees the scene after them.
    scene_.FlushDestroyed();
    if (renderer_) renderer_->Render(scene_);
}

}  // namespace platform
