/*
 * Checks how a box and the label inside it grow with the number of digits in the shown level. Show
 * stores the level and resizes both rectangles, and the tests then read their sizes back. The box
 * starts at 100 by 50 and the label at 80 by 40, and each step adds 12 by 2 to both.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PresentationFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "presentation/_FormatTextLevel.h"

using platform::RectTransform;
using platform::Vec2;

namespace {

class FormatTextLevelTest : public PresentationFixture {
protected:
    // Shows level `shown` (as the player counts it) and resizes the label.
    void Show(int shown, int numDeltaFix = 0) {
        // The stored level counts from zero, so shown level 10 is stored as 9.
        dataInGame->set_numCurrentLevel(shown - 1);
        format->ResizeTextLevel(*box, *label, numDeltaFix);
    }

    RectTransform* box = scene.CreateObject("Box")->AddComponent<RectTransform>();
    RectTransform* label = scene.CreateObject("Label", &box->gameObject())->AddComponent<RectTransform>();
    std::optional<_FormatTextLevel> format;

    void SetUp() override {
        PresentationFixture::SetUp();
        // Built here because dataInGame exists only after the base SetUp has run.
        format.emplace(Vec2(12, 2), *dataInGame);
        box->set_sizeDelta({100, 50});
        label->set_sizeDelta({80, 40});
    }
};

TEST_F(FormatTextLevelTest, GrowsOncePerExtraDigitFromTheFirstSizes) {
    struct Row {
        int shown;
        Vec2 box, label;
    };
    // Level 1000 has three extra digits, so the box is 100 + 3 * 12 = 136 wide. The last row drops
    // back to one digit, which fails if steps are added to the current size.
    const Row rows[] = {
        {9, {100, 50}, {80, 40}},  {10, {112, 52}, {92, 42}},   {99, {112, 52}, {92, 42}},
        {100, {124, 54}, {104, 44}}, {1000, {136, 56}, {116, 46}}, {5, {100, 50}, {80, 40}},
    };
    for (const Row& row : rows) {
        Show(row.shown);
        EXPECT_EQ(box->sizeDelta(), row.box) << "level " << row.shown;
        EXPECT_EQ(label->sizeDelta(), row.label) << "level " << row.shown;
    }
}

TEST_F(FormatTextLevelTest, LeavesTheSizesAloneWhileTheDigitCountStays) {
    Show(10);
    box->set_sizeDelta({1, 1});  // a change made elsewhere is not undone by a level of the same width
    Show(57);
    EXPECT_EQ(box->sizeDelta(), Vec2(1, 1));
}

TEST_F(FormatTextLevelTest, AddsTheFixedDigitsToEverySize) {
    // One extra digit plus the two fixed ones make three steps, so level 10 gets the size of level
    // 1000 above.
    Show(10, 2);
    EXPECT_EQ(box->sizeDelta(), Vec2(136, 56));
    EXPECT_EQ(label->sizeDelta(), Vec2(116, 46));
}

}  // namespace
