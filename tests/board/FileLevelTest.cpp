/*
 * Checks that a level pack list survives being written and read back, and that Parse refuses an
 * inconsistent list with no value and one log line.
 */
#include <gtest/gtest.h>

#include "board/_FileLevel.h"
#include "platform/core/Log.h"

TEST(FileLevelTest, ReadsWhatItWrites) {
    // The two lists run in parallel: pack a has 100 entries and pack b has 50.
    const _FileLevel fileLevel{{"Levels/a.bytes", "Levels/b.bytes"}, {100, 50}};
    const auto parsed = _FileLevel::Parse(fileLevel.ToJsonText(), "test");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, fileLevel);
}

TEST(FileLevelTest, RejectsListsTheLoaderCannotWalkWithALogLine) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule, from unequal list lengths to JSON that is cut off.
    const Case cases[] = {
        {R"({"pathFileLevel":["a"],"listLengthFileLevel":[10,20]})", "pathFileLevel lists 1 packs but listLengthFileLevel 2"},
        {R"({"pathFileLevel":[],"listLengthFileLevel":[]})", "lists no pack"},
        {R"({"pathFileLevel":["a"],"listLengthFileLevel":[0]})", "listLengthFileLevel[0] is not a positive entry count"},
        {R"({"pathFileLevel":[""],"listLengthFileLevel":[3]})", "pathFileLevel[0] is not a resource path"},
        {R"({"pathFileLevel":["a"]})", "missing member listLengthFileLevel"},
        {R"({"pathFileLevel":["a"],"listLengthFileLevel":[1.5]})", "member listLengthFileLevel[0] has the wrong type"},
        {R"({"pathFileLevel":["a"],)", "not JSON text"},
    };
    for (const Case& c : cases) {
        platform::Log::StartRecording();
        EXPECT_FALSE(_FileLevel::Parse(c.text, "FileLevel.json")) << c.text;
        const std::vector<std::string> lines = platform::Log::StopRecording();
        // Exactly one line is allowed, so a refused list is reported once, under the name passed
        // to Parse.
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0], std::string("[error] level pack list FileLevel.json: ") + c.problem);
    }
}
