/*
 * Checks how TextLayout::Lines splits a label's runs into lines and positioned pieces, using the
 * fake Measure above in place of a real font so that widths can be worked out by hand. The
 * table-driven test compares the text, width and height of whole lines; the last test looks at
 * single pieces when sizes are mixed and the scale is not 1.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/TextLayout.h"

using namespace platform;

namespace {

// Every character 10 units wide at font size 10, lines as tall as the font.
Vec2 Measure(const std::string& text, float fontSize) { return {fontSize * text.size(), fontSize}; }

struct WrapCase {
    const char* name;
    const char* text;
    // In the same units as Measure, so at font size 10 a width of 90 holds nine characters. Zero
    // means no limit: only newlines break.
    float maxWidth;
    std::vector<std::string> lines;  // each line's text, runs joined
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of WrapCase;
// failures then show the case's name.
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

// In the unbreakable case five characters fit a line: the word starts on a fresh line, is cut into
// "unbre" and "akabl", and its last "e" shares a line with "b".
const WrapCase kWrapCases[] = {
    {"fits on one line", "two words", 200, {"two words"}},
    {"breaks at the space before the word that passes", "one two three four", 90, {"one two", "three", "four"}},
    {"a word wider than the width is broken between characters", "a unbreakable b", 50, {"a", "unbre", "akabl", "e b"}},
    {"a long word across runs breaks where the width ends", "<color=red>abc</color>defgh", 40, {"abcd", "efgh"}},
    {"a character wider than the width still takes a line", "ab", 5, {"a", "b"}},
    {"newlines break as written", "up\ndown here", 0, {"up", "down here"}},
    {"newlines and wrapping together", "a b c\nd e f", 30, {"a b", "c", "d e", "f"}},
    {"no width breaks only at newlines", "a long line of words", 0, {"a long line of words"}},
    {"exactly the width still fits", "abc de", 60, {"abc de"}},
    {"a word across two runs stays whole", "gift of <color=red>5</color>00 coins", 80, {"gift of", "500", "coins"}},
    {"empty text is one empty line", "", 100, {""}},
};

class TextLayoutWrap : public ::testing::TestWithParam<WrapCase> {
protected:
    Engine engine;
};

TEST_P(TextLayoutWrap, LinesHoldTheWordsThatFit) {
    const WrapCase& c = GetParam();
    auto* label = engine.scene().CreateObject("label")->AddComponent<Label>();
    label->set_fontSize(10);
    label->set_text(c.text);
    const auto lines = TextLayout::Lines(*label, c.maxWidth, 1, Measure);
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& piece : line.pieces) text += piece.text;
        texts.push_back(text);
        // The space at which a line wraps belongs to neither its text nor its width: "one two"
        // must measure 70, not 80.
        EXPECT_FLOAT_EQ(line.width, 10.0f * text.size()) << text;
        EXPECT_FLOAT_EQ(line.height, 10) << text;
    }
    EXPECT_EQ(texts, c.lines);
    EXPECT_FLOAT_EQ(TextLayout::BlockSize(lines).y, 10.0f * c.lines.size());
}

INSTANTIATE_TEST_SUITE_P(Text, TextLayoutWrap, ::testing::ValuesIn(kWrapCases),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             std::string name;
                             // gtest does not accept spaces in test names, so "fits on one line"
                             // becomes "fitsononeline". Names must stay distinct after this.
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST(TextLayoutTest, PiecesKeepTheirRunsPositionsAndScaledSizes) {
    Engine engine;
    auto* label = engine.scene().CreateObject("label")->AddComponent<Label>();
    label->set_fontSize(10);
    label->set_text("ab <size=200%>cd</size> ef gh");
    // Normal characters are now 20 wide and those at 200 percent 40. "ab " takes 60, "cd" 80 and "
    // ef" 60, which fills the 200 exactly, so "gh" wraps.
    const auto lines = TextLayout::Lines(*label, 200, 2, Measure);  // font sizes doubled
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].pieces.size(), 3u);
    EXPECT_EQ(lines[0].pieces[0].text, "ab ");
    EXPECT_EQ(lines[0].pieces[1].text, "cd");
    // An index into the label's runs, by which a piece can be traced back to its size and colour.
    EXPECT_EQ(lines[0].pieces[1].run, 1u);
    EXPECT_FLOAT_EQ(lines[0].pieces[1].x, 60);
    EXPECT_FLOAT_EQ(lines[0].pieces[1].width, 80);
    EXPECT_FLOAT_EQ(lines[0].height, 40) << "the larger run sets the line's height";
    EXPECT_EQ(lines[0].pieces[2].text, " ef");
    ASSERT_EQ(lines[1].pieces.size(), 1u);
    EXPECT_EQ(lines[1].pieces[0].text, "gh");
    EXPECT_FLOAT_EQ(lines[1].pieces[0].x, 0);
}

}  // namespace
