#include "platform/backend/HeadlessHarness.h"

#include <cassert>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/2d/Camera.h"

namespace platform {

HeadlessHarness::HeadlessHarness(Engine& engine, float frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {
    assert(frameSeconds > 0);
}

void HeadlessHarness::StepFrame() { engine_.Step(frameSeconds_); }

void HeadlessHarness::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

void HeadlessHarness::StepSeconds(double seconds) {
    // Counted in frames so that float frame lengths never add an extra frame.
    const double frames = std::ceil(seconds / frameSeconds_ - 1e-4);
    StepFrames(static_cast<int>(frames));
}

void HeadlessHarness::TapScreen(Vec2 screenPoint) {
    engine_.input().QueueTap(screenPoint);
    StepFrame();
}

void HeadlessHarness::TapWorld(Vec3 worldPoint) {
    const Camera* camera = Camera::main(engine_.scene());
    assert(camera && "tapping the world needs a main camera");
    const Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    TapScreen({screen.x, screen.y});
}

void HeadlessHarness::TapObject(const GameObject& object) { TapWorld(object.transform().position()); }

}  // namespace platform
