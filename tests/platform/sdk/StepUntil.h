#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Engine.h"

// Steps frames of zero length (game and unscaled time stand still) until the condition holds
// or two seconds of wall time have passed, for work that a worker thread hands to the main
// thread. Returns the condition.
inline bool StepUntil(platform::Engine& engine, const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(0);
    }
    return true;
}
