/*
 * Runs the intent test scene headless and checks what its label shows of the launch extra. Both
 * tests put the extra into services.activity.intentExtras before the scene is built, then move
 * time on with harness.StepSeconds. The parameterised test compares the label on either side of
 * the one-second mark and counts the reads of the extra; the layout test turns the canvases into
 * draw commands and checks where the text lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/DrawCommand.h"
#include "platform/backend/FontLocator.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/backend/TextPainter.h"
#include "platform/backend/UiDrawList.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "platform/sdk/TestActivity.h"
#include "platform/sdk/TestServices.h"
#include "tools/intent/_Test.h"
#include "tools/scenes/_ToolScenes.h"
#include "support/CaseName.h"

namespace {
struct Launch {
    const char* what;
    std::optional<std::string> extra;
    std::string shown;
};

class TestScreenTest : public ::testing::TestWithParam<Launch> {
protected:
    // Looked up in the scene at each call, so call it only after Build has put a _Test there.
    const platform::Label& Label() { return *engine.scene().FindObjectOfType<_Test>()->text; }

    // Must stay the first member: services and harness are constructed from it, and reverse
    // destruction lets it outlive both.
    platform::Engine engine;
    platform::TestServices services{engine};
    platform::HeadlessHarness harness{engine};
};

// The gift's title carries rich-text tags, and text() and plainText() alike are expected to keep
// them.
const Launch kLaunches[] = {
    {"a gift", R"({"typeGift":3,"numCoin":50,"title":"<b>Gift</b> <color=red>now</color>"})",
     R"({"typeGift":3,"numCoin":50,"title":"<b>Gift</b> <color=red>now</color>"})"},
    {"no extra", std::nullopt, ""},
};
}  // namespace

// The label stays empty for the first second, then shows the extra exactly as it came.
TEST_P(TestScreenTest, ShowsTheExtraAsPlainTextAfterOneSecond) {
    if (GetParam().extra) services.activity.intentExtras[_Test::kExtraKey] = *GetParam().extra;
    ASSERT_TRUE(_ToolScenes::Build(_ToolScenes::kIntentTest, engine.scene()));
    harness.StepSeconds(0.9);
    EXPECT_EQ(Label().text(), "");
    EXPECT_EQ(services.activity.extraReads, 0);
    // Whatever the label holds then is replaced: by the extra, or by nothing when there is none.
    engine.scene().FindObjectOfType<_Test>()->text->set_text("left over");
    // 0.9 + 0.2 = 1.1 seconds, just past the mark.
    harness.StepSeconds(0.2);
    EXPECT_EQ(Label().text(), GetParam().shown) << GetParam().what;
    EXPECT_EQ(Label().plainText(), GetParam().shown) << GetParam().what;
    EXPECT_EQ(services.activity.extraReads, 1);
}

// GoogleTest allows no spaces in a case name, so "a gift" runs as "a_gift".
INSTANTIATE_TEST_SUITE_P(Launches, TestScreenTest, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return CaseName(info.param.what); });

// An extra wider than the window, even one long word of JSON, wraps inside the window.
TEST(TestScreenLayoutTest, ALongExtraWrapsInsideTheWindow) {
    platform::Engine engine;
    platform::TestServices services{engine};
    platform::HeadlessHarness harness{engine};
    services.activity.intentExtras[_Test::kExtraKey] =
        R"({"indexTypeGift":1,"valueGift":4,"numCoinInstead":300,"title":"A gift for you",)"
        R"("body":"Open the game to get your new tube theme, and keep playing for more"})";
    ASSERT_TRUE(_ToolScenes::Build(_ToolScenes::kIntentTest, engine.scene()));
    harness.StepSeconds(1.1);

    platform::TextPainter font(nullptr, platform::FontLocator::Find());
    ASSERT_TRUE(font.hasFont());
    // Lines are measured with a real font, so the widths checked below are those of actual glyphs.
    const auto measure = [&font](const std::string& text, float size) { return font.Measure(text, size); };
    const auto noSprite = [](const std::string&) { return platform::Vec2{}; };
    std::vector<platform::DrawCommand> commands;
    for (platform::Canvas* canvas : platform::Canvas::RootCanvasesInDrawOrder(engine.scene()))
        platform::UiDrawList::AppendCanvas(*canvas, noSprite, measure, commands);
    std::string shown;
    int lines = 0;
    for (const platform::DrawCommand& c : commands) {
        if (c.kind != platform::DrawCommand::Kind::Text) continue;
        // Each text command counts as one line, so more than two of them means that the extra was
        // wrapped.
        ++lines;
        // Joined without a separator, so a word broken across two lines is still found whole.
        shown += c.text;
        EXPECT_GE(c.x, 0) << c.text;
        EXPECT_LE(c.x + c.width, platform::Screen::width()) << c.text;
    }
    EXPECT_GT(lines, 2);
    EXPECT_NE(shown.find("numCoinInstead"), std::string::npos) << "every character is drawn";
}
