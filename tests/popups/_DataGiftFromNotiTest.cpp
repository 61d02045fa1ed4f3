/*
 * Checks how the text of a notification becomes a gift: _DataGiftFromNoti::Parse either yields all
 * three numbers or refuses the whole text, and a refusal logs its reason. A table drives the
 * parsing test, one case per text, while the log and the coin fallback have tests of their own.
 */
#include "popups/_DataGiftFromNoti.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace {
// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ParseCase {
    const char* name;
    std::string text;
    std::optional<_DataGiftFromNoti> expected;  // none: refused
};

// Depth 2 gives [[]] as the value of x. The brackets balance and x is not a gift member, so what
// gets the text refused is its depth, not its syntax.
std::string Nested(int depth) { return R"({"indexTypeGift": 3, "x": )" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

class DataGiftFromNotiParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DataGiftFromNotiParseTest, ReadsAGiftOrRefusesTheText) {
    const ParseCase& c = GetParam();
    const std::optional<_DataGiftFromNoti> parsed = _DataGiftFromNoti::Parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    // The ASSERT above has matched both sides, so past this line the expected gift exists too and
    // can be dereferenced.
    if (!parsed) return;
    EXPECT_EQ(parsed->indexTypeGift, c.expected->indexTypeGift);
    EXPECT_EQ(parsed->valueGift, c.expected->valueGift);
    EXPECT_EQ(parsed->numCoinInstead, c.expected->numCoinInstead);
}

// The cases pair up at the limits: 2147483647 is read and 2147483648, one more, is refused. The
// megabyte text is valid JSON with an ignored member, so its length alone is at fault.
INSTANTIATE_TEST_SUITE_P(
    Texts, DataGiftFromNotiParseTest,
    ::testing::Values(
        ParseCase{"AllThree", R"({"indexTypeGift": 1, "valueGift": 4, "numCoinInstead": 300})", _DataGiftFromNoti{1, 4, 300}},
        ParseCase{"MissingKeysReadAsZeroAndOthersAreIgnored", R"({"valueGift": 250, "sender": "x"})",
                  _DataGiftFromNoti{0, 250, 0}},
        ParseCase{"NegativeNumbersAreStillIntegers", R"({"indexTypeGift": -1, "valueGift": -5})", _DataGiftFromNoti{-1, -5, 0}},
        ParseCase{"LargestIntegers", R"({"valueGift": 2147483647, "numCoinInstead": -2147483648})",
                  _DataGiftFromNoti{0, 2147483647, -2147483648}},
        ParseCase{"NotJson", "{indexTypeGift: 1", std::nullopt},
        ParseCase{"TopLevelNotAnObject", "[1, 2, 3]", std::nullopt},
        ParseCase{"TopLevelNumber", "3", std::nullopt},
        ParseCase{"TextForAnInteger", R"({"indexTypeGift": "3"})", std::nullopt},
        ParseCase{"FractionForAnInteger", R"({"valueGift": 2.5})", std::nullopt},
        ParseCase{"NullForAnInteger", R"({"valueGift": null})", std::nullopt},
        ParseCase{"ObjectForAnInteger", R"({"valueGift": {"n": 1}})", std::nullopt},
        ParseCase{"TooLargeForThirtyTwoBits", R"({"valueGift": 2147483648})", std::nullopt},
        ParseCase{"HugeNumber", R"({"valueGift": 1e400})", std::nullopt},
        ParseCase{"DeepNesting", Nested(100000), std::nullopt},
        ParseCase{"OneMegabyte", R"({"valueGift": 1, "pad": ")" + std::string(1 << 20, 'a') + "\"}", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataGiftFromNotiTest, TheLogSaysWhatIsWrongWithARefusedText) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2, 3]", "the top level is not a JSON object"},
        {"\"gift\"", "the top level is not a JSON object"},
        {"{indexTypeGift: 1", "not JSON text"},
        {R"({"valueGift": "4"})", "member valueGift has the wrong type"},
    };
    for (const auto& [text, logged] : cases) {
        SCOPED_TRACE(text);
        // Recording spans just the Parse call, so the single line expected below is the one about
        // this text.
        platform::Log::StartRecording();
        EXPECT_FALSE(_DataGiftFromNoti::Parse(text));
        const std::vector<std::string> lines = platform::Log::StopRecording();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(logged), std::string::npos) << lines[0];
    }
}

// A missing key reads as 0, so a notification without numCoinInstead also ends up at 500. The
// extra parentheses keep the macro from splitting its arguments at the commas inside the braces.
TEST(DataGiftFromNotiTest, CoinsInsteadOfAThemeAre500UnlessAPositiveNumberIsGiven) {
    EXPECT_EQ((_DataGiftFromNoti{0, 0, 300}.CoinInstead()), 300);
    EXPECT_EQ((_DataGiftFromNoti{0, 0, 0}.CoinInstead()), 500);
    EXPECT_EQ((_DataGiftFromNoti{0, 0, -7}.CoinInstead()), 500);
}
}  // namespace
