#pragma once
#include "platform/core/Math.h"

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

    // A tap is delivered in the input step of the next frame, which these run.
    void TapScreen(Vec2 screenPoint);
    void TapWorld(Vec3 worldPoint);  // through the main camera
    void TapObject(const GameObject& object);  // at its world position
    // A press at from, moved in equal steps over the given frames (at least 1) to to, and
    // released there in the last one, as a mouse drag delivers it.
    void DragScreen(Vec2 from, Vec2 to, int frames);
    // Wheel notches turned with the pointer at the point, in one frame.
    void WheelScreen(Vec2 screenPoint, float notches);

private:
    Engine& engine_;
    float frameSeconds_;
};

}  // namespace platform
