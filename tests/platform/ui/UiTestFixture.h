/*
 * Gives each UI test a fresh engine and a known portrait screen, with helpers that build canvases
 * and rectangles under them. Screen size and safe area are static state shared between tests, so
 * they are saved when the fixture is constructed and put back in TearDown. A test makes a canvas
 * first, hangs rectangles from it, and compares the resulting layout with a small tolerance.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

// An engine with a 1080 x 1920 screen (restored afterwards) and helpers to build UI trees.
class UiTestFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it before building UI, or its canvases start
    // from whatever size was set before.
    void SetUp() override { platform::Screen::SetSize(1080, 1920); }
    void TearDown() override {
        platform::Screen::SetSize(savedWidth_, savedHeight_);
        platform::Screen::SetSafeArea(savedSafeArea_);
    }

    platform::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                     platform::Vec2 reference = {1080, 1920}) {
        platform::GameObject* go = scene.CreateObject(name);
        auto* canvas = go->AddComponent<platform::Canvas>();
        canvas->set_sortingOrder(sortingOrder);
        // With the default reference equal to the fixture's screen, one canvas unit is one pixel
        // until a test changes the screen size.
        go->AddComponent<platform::CanvasScaler>()->set_referenceResolution(reference);
        return go;
    }

    // A rectangle under parent; the defaults make a centred 100 x 100 square.
    platform::RectTransform* MakeRect(const std::string& name, platform::GameObject* parent,
                                      platform::Vec2 size = {100, 100}, platform::Vec2 position = {},
                                      platform::Vec2 anchorMin = {0.5f, 0.5f},
                                      platform::Vec2 anchorMax = {0.5f, 0.5f},
                                      platform::Vec2 pivot = {0.5f, 0.5f}) {
        auto* rt = scene.CreateObject(name, parent)->AddComponent<platform::RectTransform>();
        rt->set_anchorMin(anchorMin);
        rt->set_anchorMax(anchorMax);
        rt->set_pivot(pivot);
        // The size is added to the span between the anchors. With both anchors at one point it is
        // the actual size; with anchors {0, 0} and {1, 1} in a 1080 x 1920 parent, {-40, -40}
        // gives 1040 x 1880.
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(position);
        return rt;
    }

    platform::Engine engine;
    // Must stay below the engine, since members are initialised in declaration order and this
    // refers into it.
    platform::Scene& scene = engine.scene();

private:
    // These initialisers run during construction, before SetUp changes the size, so they hold the
    // values from before the test.
    int savedWidth_ = platform::Screen::width();
    int savedHeight_ = platform::Screen::height();
    platform::Rect savedSafeArea_ = platform::Screen::safeArea();
};

// Rect comparison with a tolerance, for layouts computed in floats.
inline void ExpectRectNear(const platform::Rect& actual, const platform::Rect& expected, float tolerance = 0.01f) {
    // Non-fatal checks, so one failure still shows how the other three values compare.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}
