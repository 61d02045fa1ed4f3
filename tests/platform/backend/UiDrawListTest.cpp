#include <gtest/gtest.h>

#include <vector>

#include "../ui/UiTestFixture.h"
#include "platform/backend/UiDrawList.h"
#include "platform/engine/ui/Label.h"

using namespace platform;

namespace {

// Every character 10 px wide at font size 10, lines as tall as the font.
Vec2 Measure(const std::string& text, float fontSize) { return {fontSize * text.size(), fontSize}; }
Vec2 NoSprite(const std::string&) { return {}; }

class UiDrawListTest : public UiTestFixture {};

// A 100 x 100 label centred on a 1080 x 1920 screen (x 490 to 590, y 910 to 1010).
TEST_F(UiDrawListTest, ALongLabelWrapsInItsRectEachLineAlignedAsTheLabelIs) {
    struct Case {
        Label::Alignment alignment;
        float firstX, secondX, firstY;
    };
    // "aaa bb" (60 px) does not fit in 100 px with " cccc": lines "aaa bb" and "cccc" (40 px).
    const Case cases[] = {
        {Label::Alignment::Center, 510, 520, 950},
        {Label::Alignment::TopLeft, 490, 490, 910},
        {Label::Alignment::BottomRight, 530, 550, 990},
    };
    GameObject* canvas = MakeCanvas("canvas");
    auto* label = MakeRect("label", canvas)->gameObject().AddComponent<Label>();
    label->set_fontSize(10);
    label->set_text("aaa bb cccc");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->set_alignment(c.alignment);
        std::vector<DrawCommand> out;
        UiDrawList::AppendCanvas(*canvas->GetComponent<Canvas>(), NoSprite, Measure, out);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].text, "aaa bb");
        EXPECT_EQ(out[1].text, "cccc");
        EXPECT_FLOAT_EQ(out[0].x, c.firstX);
        EXPECT_FLOAT_EQ(out[1].x, c.secondX);
        EXPECT_FLOAT_EQ(out[0].y, c.firstY);
        EXPECT_FLOAT_EQ(out[1].y, c.firstY + 10);
    }
}

}  // namespace
