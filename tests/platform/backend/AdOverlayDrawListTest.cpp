/*
 * Builds the ad overlay's draw commands for three states, none, a banner and a full-screen ad, and
 * checks their place, size and text on a 540 x 960 screen.
 */
#include <gtest/gtest.h>

#include "platform/backend/AdOverlayDrawList.h"
#include "platform/engine/Screen.h"

using namespace platform;

namespace {

// A fixed-width text measure: 0.6 of the size per character, so "3 s" at size 20 measures 36 x 20.
Vec2 Measure(const std::string& text, float size) { return {size * 0.6f * text.size(), size}; }

TEST(AdOverlayDrawListTest, FullScreenAdCoversEverythingAndBannerSitsAtTheBottom) {
    Screen::SetSize(540, 960);
    DrawList none;
    AdOverlayDrawList::Append({}, Measure, none);
    EXPECT_TRUE(none.commands.empty());

    AdOverlayState banner;
    banner.bannerVisible = true;
    DrawList bottom;
    AdOverlayDrawList::Append(banner, Measure, bottom);
    ASSERT_FALSE(bottom.commands.empty());
    const DrawCommand& strip = bottom.commands.front();
    EXPECT_FLOAT_EQ(strip.y + strip.height, 960);
    EXPECT_FLOAT_EQ(strip.width, 540);
    EXPECT_LT(strip.height, 100);

    AdOverlayState shown = banner;
    shown.fullScreenShown = true;
    // Rounded up to whole seconds for display: 2.2 gives "3 s", and so does 2.9 further down.
    shown.secondsLeft = 2.2;
    DrawList full;
    AdOverlayDrawList::Append(shown, Measure, full);
    ASSERT_FALSE(full.commands.empty());
    const DrawCommand& cover = full.commands.front();
    EXPECT_EQ(cover.kind, DrawCommand::Kind::Fill);
    EXPECT_FLOAT_EQ(cover.width * cover.height, 540.0f * 960);
    EXPECT_GT(cover.color.a, 240);
    EXPECT_EQ(full.commands.back().text, "3 s");
    // The count changes once a second, not every frame: the idle window redraws only then.
    shown.secondsLeft = 2.9;
    DrawList same;
    AdOverlayDrawList::Append(shown, Measure, same);
    EXPECT_EQ(same, full);
}

}  // namespace
