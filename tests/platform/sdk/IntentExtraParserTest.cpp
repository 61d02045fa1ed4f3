/*
 * Runs a table of command lines through IntentExtraParser and compares the resulting key-to-text
 * maps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/sdk/IntentExtraParser.h"

using namespace platform;
using Extras = std::map<std::string, std::string>;

TEST(IntentExtraParserTest, ReadsExtrasFromTheCommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        Extras expected;
    };
    // The text is split at its first equals sign only: test={"a":"b=c"} gives the key test and the
    // value {"a":"b=c"}. An empty value is kept, an empty key is dropped, spaces survive on both
    // sides, and of two values for one key the later wins.
    const std::vector<Case> cases = {
        {{"huetubes", "--headless"}, {}},
        {{"--intent-extra", R"(test={"typeGift":3,"numCoin":50})"}, {{"test", R"({"typeGift":3,"numCoin":50})"}}},
        {{R"(--intent-extra=test={"a":"b=c"})"}, {{"test", R"({"a":"b=c"})"}}},
        {{"--intent-extra", "test="}, {{"test", ""}}},
        {{"--intent-extra", "test=one", "--intent-extra=test=two"}, {{"test", "two"}}},
        {{"--intent-extra", "a=1", "--data-dir", "x", "--intent-extra", "b=2"}, {{"a", "1"}, {"b", "2"}}},
        {{"--intent-extra", " spaced key = text "}, {{" spaced key ", " text "}}},
        {{"--intent-extra", "=no key", "--intent-extra", "no equals", "--intent-extra=", "--intent-extra"}, {}},
        {{"--intent-extra", "--headless"}, {}},  // a following option is not KEY=TEXT
    };
    for (const auto& c : cases) {
        std::string shown;
        // Brackets show where each argument begins and ends when a case fails.
        for (const auto& a : c.arguments) shown += "[" + a + "]";
        EXPECT_EQ(IntentExtraParser::FromArguments(c.arguments), c.expected) << shown;
    }
    // An entry without an equals sign is skipped and does not spoil its neighbours.
    EXPECT_EQ(IntentExtraParser::FromAssignments({"test=x=y", "broken"}), (Extras{{"test", "x=y"}}));
}
