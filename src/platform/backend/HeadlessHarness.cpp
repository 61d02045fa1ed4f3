/*
 * Turns test-style actions into queued pointer events and fixed engine steps. Each action queues
 * its events first and then steps, because the engine reads them during the step; when the call
 * returns, the game has already reacted.
 */
#include "platform/backend/HeadlessHarness.h"

#include <cassert>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/2d/Camera.h"

namespace platform {

HeadlessHarness::HeadlessHarness(Engine& engine, float frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {
    // StepSeconds divides by this length.
    assert(frameSeconds > 0);
}

void HeadlessHarness::StepFrame() { engine_.Step(frameSeconds_); }

void HeadlessHarness::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

// The small slack absorbs rounding: 1 second at 0.02f divides to slightly over 50, which would
// round up to 51 without it. A real remainder still counts, so 0.025 seconds gives 2 frames.
void HeadlessHarness::StepSeconds(double seconds) {
    // Counted in frames so that float frame lengths never add an extra frame.
    const double frames = std::ceil(seconds / frameSeconds_ - 1e-4);
    StepFrames(static_cast<int>(frames));
}

void HeadlessHarness::TapScreen(Vec2 screenPoint) {
    engine_.input().QueueTap(screenPoint);
    StepFrame();
}

// The point is projected with the camera as it stands before the step, and its depth is dropped.
void HeadlessHarness::TapWorld(Vec3 worldPoint) {
    const Camera* camera = Camera::main(engine_.scene());
    assert(camera && "tapping the world needs a main camera");
    const Vec3 screen = camera->WorldToScreenPoint(worldPoint);
    TapScreen({screen.x, screen.y});
}

void HeadlessHarness::TapObject(const GameObject& object) { TapWorld(object.transform().position()); }

void HeadlessHarness::Send(PointerEvent::Kind kind, Vec2 screenPoint) {
    engine_.input().QueuePointer({kind, screenPoint});
    StepFrame();
}

void HeadlessHarness::PressScreen(Vec2 screenPoint) { Send(PointerEvent::Kind::Down, screenPoint); }
void HeadlessHarness::MoveScreen(Vec2 screenPoint) { Send(PointerEvent::Kind::Move, screenPoint); }
void HeadlessHarness::ReleaseScreen(Vec2 screenPoint) { Send(PointerEvent::Kind::Up, screenPoint); }

// The press has a frame of its own, so the drag runs for one frame more than asked.
void HeadlessHarness::DragScreen(Vec2 from, Vec2 to, int frames) {
    Input& input = engine_.input();
    input.QueuePointer({PointerEvent::Kind::Down, from});
    StepFrame();
    frames = frames < 1 ? 1 : frames;
    for (int i = 1; i <= frames; ++i) {
        // Over 4 frames from x 0 to 100 the moves land on 25, 50, 75 and 100; the last fraction is
        // exactly 1.
        const Vec2 at = from + (to - from) * (static_cast<float>(i) / frames);
        input.QueuePointer({PointerEvent::Kind::Move, at});
        if (i == frames) input.QueuePointer({PointerEvent::Kind::Up, at});
        StepFrame();
    }
}

void HeadlessHarness::WheelScreen(Vec2 screenPoint, float notches) {
    // Moves first, so the pointer is already at the point when the notches arrive.
    engine_.input().QueuePointer({PointerEvent::Kind::Move, screenPoint});
    engine_.input().QueuePointer({PointerEvent::Kind::Wheel, screenPoint, notches});
    StepFrame();
}

}  // namespace platform
