/*
 * Checks the minutes and seconds text of the video cooldown against a table of second counts.
 */
#include <gtest/gtest.h>

#include "popups/shop/_BtnVideoInShop.h"

TEST(BtnVideoInShopTest, CooldownShowsAsMinutesAndSecondsWithoutHours) {
    // 3600 + 75 is 3675 s: the full hour drops out and 01:15 remains, the same as for 75 s.
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {9, "00:09"}, {75, "01:15"}, {600, "10:00"}, {3599, "59:59"}, {3600 + 75, "01:15"}};
    for (const auto& c : cases) EXPECT_EQ(_BtnVideoInShop::FormatTime(c.seconds), c.shown) << c.seconds;
}
