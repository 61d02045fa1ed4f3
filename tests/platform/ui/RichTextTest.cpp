/*
 * Runs markup strings through RichText::Parse and compares the complete list of runs, so text,
 * size percentage and colour must all match. A run holds only what the markup says: a percentage
 * and an optional colour. The second test sets text on a Label and checks how it joins those runs
 * with its own font size, colour and alpha.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"
#include "support/CaseName.h"

using namespace platform;

namespace {
constexpr Color kRed{1, 0, 0, 1};
// The 80 that ends #00FF0080 is hexadecimal for 128, so the expected alpha is 128/255, about
// 0.502, and not 0.5 or 0.8.
constexpr Color kGreenHalf{0, 1, 0, 128 / 255.0f};

struct ParseCase {
    const char* text;
    std::vector<TextRun> runs;
};

class UiRichText : public ::testing::TestWithParam<ParseCase> {};

// The defaults describe text outside any tag: 100 percent, and no colour at all, which differs
// from a run whose tag names a colour.
TextRun Run(const char* text, float size = 100, std::optional<Color> color = std::nullopt) {
    return TextRun{.text = text, .sizePercent = size, .color = color};
}
}  // namespace

TEST_P(UiRichText, ParsesMarkupIntoRuns) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(RichText::Parse(c.text), c.runs) << c.text;
}

// Test names come from the text alone and gtest rejects duplicates within a suite, so a new row
// needs a text that still gives a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Markup, UiRichText,
    ::testing::Values(
        ParseCase{"", {}}, ParseCase{"plain", {Run("plain")}},
        ParseCase{"LEVEL<size=150%> 12", {Run("LEVEL"), Run(" 12", 150)}},
        // nested: sizes are of the label's size, not compounded; colours restore on close
        ParseCase{"a<size=50%>b<color=#FF0000>c</color>d</size>e",
                  {Run("a"), Run("b", 50), Run("c", 50, kRed), Run("d", 50), Run("e")}},
        ParseCase{"<size=150%>x<size=50%>y</size>z", {Run("x", 150), Run("y", 50), Run("z", 150)}},
        ParseCase{"<color=red>hot", {Run("hot", 100, kRed)}},  // left open: runs to the end
        ParseCase{"<color=#00FF0080>g</color>", {Run("g", 100, kGreenHalf)}},
        ParseCase{"<color=\"RED\">q", {Run("q", 100, kRed)}}, ParseCase{"<size=62.5%>f", {Run("f", 62.5f)}},
        // tags that change nothing leave one run
        ParseCase{"a<size=50%></size>b", {Run("ab")}},
        // not our tags, or malformed: kept as written
        ParseCase{"<b>bold</b>", {Run("<b>bold</b>")}}, ParseCase{"x</size>y", {Run("x</size>y")}},
        ParseCase{"<size=50>t", {Run("<size=50>t")}}, ParseCase{"<size=-5%>t", {Run("<size=-5%>t")}},
        ParseCase{"<size=abc%>t", {Run("<size=abc%>t")}}, ParseCase{"<color=#12345>t", {Run("<color=#12345>t")}},
        ParseCase{"<color=#GG0000>t", {Run("<color=#GG0000>t")}}, ParseCase{"<color=teal>t", {Run("<color=teal>t")}},
        ParseCase{"a < b", {Run("a < b")}}, ParseCase{"<size=50%", {Run("<size=50%")}},
        ParseCase{"<<size=50%>x", {Run("<"), Run("x", 50)}}),
    [](const auto& info) { return CaseName(info.param.text); });

TEST(UiLabel, RunsTakeTheLabelsColourAndAlpha) {
    Engine engine;
    Label* label = engine.scene().CreateObject("label")->AddComponent<Label>();
    // Neither tag is closed, so the runs are "LEVEL" at 100, a lone space at 150, and "7" at 150
    // in red.
    label->set_text("LEVEL<size=150%> <color=#FF0000>7");
    label->set_fontSize(40);
    label->set_color({0, 0, 1, 0.5f});  // half faded

    ASSERT_EQ(label->runs().size(), 3u);
    EXPECT_EQ(label->plainText(), "LEVEL 7");
    EXPECT_EQ(label->ColorOf(label->runs()[0]), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(label->ColorOf(label->runs()[2]), (Color{1, 0, 0, 0.5f}));  // tag colour, label's fade
    // 150 percent of the label's 40 is 60.
    EXPECT_FLOAT_EQ(label->FontSizeOf(label->runs()[1]), 60);

    // The tags return although the text is not set again, so the label must keep the markup as it
    // was given.
    label->set_richText(false);
    EXPECT_EQ(label->plainText(), "LEVEL<size=150%> <color=#FF0000>7");
}
