#pragma once
#include "platform/core/Math.h"
#include "platform/engine/PointerEvent.h"

namespace platform {

class Engine;
class GameObject;

// Drives an engine on a manual clock: fixed frames of game time, taps by screen point, world
// point or object. Used by the headless executable and by every scene-level test.
class HeadlessHarness {
public:
    explicit HeadlessHarness(Engine& engine, float frameSeconds = 1.0f / 60.0f);

    float frameSeconds() const { return frameSeconds_; }
    void StepFrame();
    void StepFrames(int count);
    // Whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);

    // Pointer events are delivered in the input step of the next frame, which these run. A tap is
    // a press and a release at one point, in one frame.
    void TapScreen(Vec2 screenPoint);
    void TapWorld(Vec3 worldPoint);  // through the main camera
    void TapObject(const GameObject& object);  // at its world position
    // One pointer event per frame: a press held down, a move of the held pointer, its release.
    void PressScreen(Vec2 screenPoint);
    void MoveScreen(Vec2 screenPoint);
    void ReleaseScreen(Vec2 screenPoint);
    // A press at from, moved in equal steps over the given frames (at least 1) to to, and
    // released there in the last one, as a mouse drag delivers it.
    void DragScreen(Vec2 from, Vec2 to, int frames);
    // Wheel notches turned with the pointer at the point, in one frame.
    void WheelScreen(Vec2 screenPoint, float notches);

private:
    void Send(PointerEvent::Kind kind, Vec2 screenPoint);

    Engine& engine_;
    float frameSeconds_;
};

}  // namespace platform
