/*
 * Ties window events, frame pacing and engine steps together on the calling thread until
 * PumpEvents reports the end.
 */
#include "platform/backend/WindowLoop.h"

#include <thread>

#include "platform/backend/FramePacer.h"
#include "platform/backend/GameWindow.h"
#include "platform/engine/Engine.h"

namespace platform {

void WindowLoop::Run(Engine& engine, GameWindow& window) {
    FramePacer pacer;
    engine.set_renderer(&window);
    while (window.PumpEvents(engine.input())) {
        // Read again each frame, so a changed target rate takes effect at once.
        pacer.set_targetFrameRate(engine.time().targetFrameRate());
        engine.Step(pacer.BeginFrame(FramePacer::Clock::now()));
        std::this_thread::sleep_until(pacer.NextFrameStart(FramePacer::Clock::now()));
    }
    // The engine holds a pointer to the window, which may not outlive it.
    engine.set_renderer(nullptr);
}

}  // namespace platform
