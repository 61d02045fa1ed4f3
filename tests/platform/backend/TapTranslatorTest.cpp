/*
 * Checks how SDL input events become tap positions in drawable pixels. Mouse events carry window
 * coordinates while finger events carry fractions of the window, so the two need different scaling
 * to land in the same space.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/TapTranslator.h"

using namespace platform;

namespace {

SDL_Event MousePress(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

TEST(TapTranslatorTest, PressesAndTouchesBecomeTapsInDrawablePixels) {
    const Vec2 window{540, 960}, drawable{1080, 1920};  // a high-density display
    auto tap = TapTranslator::TapOf(MousePress(100, 200), window, drawable);
    ASSERT_TRUE(tap);
    // The drawable has twice the window's pixels on both axes: 100 x 1080 / 540 = 200 and 200 x
    // 1920 / 960 = 400.
    EXPECT_EQ(*tap, (Vec2{200, 400}));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    tap = TapTranslator::TapOf(finger, window, drawable);
    ASSERT_TRUE(tap);
    // Finger positions run from 0 to 1: 0.25 x 1080 = 270 and 0.5 x 1920 = 960.
    EXPECT_EQ(*tap, (Vec2{270, 960}));
}

TEST(TapTranslatorTest, OtherEventsAreNotTaps) {
    const Vec2 size{540, 960};
    EXPECT_FALSE(TapTranslator::TapOf(MousePress(10, 10, SDL_BUTTON_RIGHT), size, size));
    // SDL's own mouse press made up from a touch: the finger event already made the tap.
    EXPECT_FALSE(TapTranslator::TapOf(MousePress(10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), size, size));
    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    EXPECT_FALSE(TapTranslator::TapOf(release, size, size));
    // A window of zero size gives no scale to the drawable, so even a left press yields no tap.
    EXPECT_FALSE(TapTranslator::TapOf(MousePress(10, 10), {0, 0}, size)) << "a window of no size";
}

}  // namespace
