/*
 * Feeds hand-built SDL events to PointerTranslator::PointerOf and checks what comes back: a
 * pointer event in drawable pixels for the left mouse button, a finger or the wheel, and nothing
 * for events that must not act as a pointer. The helpers fill the event structs directly, so the
 * tests need no window and no SDL start-up.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/PointerTranslator.h"

using namespace platform;
using Kind = PointerEvent::Kind;

namespace {
// SDL_Event is a union, so the type decides which member is filled, and button is ignored for a
// motion. Passing SDL_TOUCH_MOUSEID as which gives the mouse event SDL makes up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

SDL_Event Wheel(int y, int x = 0, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.x = x;
    e.wheel.direction = direction;
    // The wheel cases get their position from here: (50, 60) in the window is (100, 120) in a
    // drawable twice as large.
    e.wheel.mouseX = 50;
    e.wheel.mouseY = 60;
    return e;
}
}  // namespace

TEST(PointerTranslatorTest, MouseFingerAndWheelBecomePointerEventsInDrawablePixels) {
    // Twice as many pixels as window units on both axes, so a mouse at (10, 20) must arrive at
    // (20, 40).
    const Vec2 window{540, 960}, drawable{1080, 1920};
    struct Case {
        SDL_Event event;
        Kind kind;
        Vec2 position;
        float wheel;
    };
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    // Finger coordinates run from 0 to 1 across the window, so they scale by the drawable alone:
    // 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_Event touch = finger;
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.x = 0.25f;
    const Case cases[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Kind::Down, {20, 40}, 0},
        {Mouse(SDL_MOUSEMOTION, 11, 21), Kind::Move, {22, 42}, 0},
        {Mouse(SDL_MOUSEBUTTONUP, 12, 22), Kind::Up, {24, 44}, 0},
        {finger, Kind::Move, {540, 480}, 0},
        {touch, Kind::Down, {270, 480}, 0},
        {Wheel(2), Kind::Wheel, {100, 120}, 2},
        {Wheel(1, 0, SDL_MOUSEWHEEL_FLIPPED), Kind::Wheel, {100, 120}, -1},
    };
    for (const Case& c : cases) {
        const auto event = PointerTranslator::PointerOf(c.event, window, drawable);
        ASSERT_TRUE(event) << c.event.type;
        EXPECT_EQ(event->kind, c.kind);
        EXPECT_EQ(event->position, c.position);
        EXPECT_EQ(event->wheel, c.wheel);
    }
}

TEST(PointerTranslatorTest, TouchMadeMouseSideWheelAndOtherEventsAreLeftOut) {
    // The same size serves as window and drawable.
    const Vec2 size{540, 960};
    EXPECT_FALSE(PointerTranslator::PointerOf(Mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID), size, size));
    EXPECT_FALSE(PointerTranslator::PointerOf(Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID), size, size));
    // SDL's own mouse press made up from a touch: the finger event already made the press.
    EXPECT_FALSE(PointerTranslator::PointerOf(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), size, size));
    EXPECT_FALSE(PointerTranslator::PointerOf(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), size, size));
    EXPECT_FALSE(PointerTranslator::PointerOf(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), {0, 0}, size)) << "a window of no size";
    EXPECT_FALSE(PointerTranslator::PointerOf(Wheel(0, 3), size, size));  // sideways only
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(PointerTranslator::PointerOf(key, size, size));
}
