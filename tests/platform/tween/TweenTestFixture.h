#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

// An engine with one object to tween, stepped in frames of an exact binary fraction of a second.
class TweenTestFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) engine.Step(kFrame);
    }

    platform::Engine engine;
    platform::TweenManager& tweens = engine.tweens();
    platform::GameObject* object = engine.scene().CreateObject("tweened");
    platform::Transform& transform = object->transform();
};
