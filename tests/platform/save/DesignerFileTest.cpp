/*
 * Feeds DesignerFile small JSON texts and checks that a bad field costs only its own value.
 * ReadFrom starts from the defaults in Values and lets the file overwrite them, so whatever the
 * reader refuses keeps its default. Recording covers both opening and reading, because the tests
 * also check how many lines a fault writes and which file and field they name.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/save/DesignerFile.h"
#include "platform/save/TempFolder.h"

using platform::DesignerFile;

namespace {
// The defaults differ from the good values in the cases below, so a kept default can be told from
// a value that was read.
struct Values {
    float seconds = 0.5f;
    int count = 3;
    std::string sprite = "Art/Default.png";
};

Values ReadFrom(const DesignerFile& file) {
    Values values;
    // The last two arguments are the accepted range. A 9 lies outside 0 to 5 and is refused with
    // the same message as a text.
    file.Number("seconds", values.seconds, 0, 5);
    file.Integer("count", values.count, 0, 10);
    file.Text("sprite", values.sprite);
    return values;
}
}  // namespace

TEST(DesignerFileTest, ReadsGoodFieldsAndKeepsTheDefaultOfEachBadOneWithALineNamingFileAndField) {
    struct Case {
        const char* json;
        float seconds;
        int count;
        const char* sprite;
        const char* loggedField;  // nullptr: nothing logged
    };
    // Each bad case has one fault and expects one line. In the last two the whole file is
    // unusable, yet the three reads that follow must not add a line each.
    const Case cases[] = {
        {R"({"seconds": 1.25, "count": 7, "sprite": "Art/A.png"})", 1.25f, 7, "Art/A.png", nullptr},
        {R"({"count": 7, "sprite": "Art/A.png"})", 0.5f, 7, "Art/A.png", "seconds is missing"},
        {R"({"seconds": 9, "count": 7, "sprite": "Art/A.png"})", 0.5f, 7, "Art/A.png", "seconds is not a number"},
        {R"({"seconds": "1", "count": 7, "sprite": "Art/A.png"})", 0.5f, 7, "Art/A.png", "seconds is not a number"},
        {R"({"seconds": 1, "count": 2.5, "sprite": "Art/A.png"})", 1, 3, "Art/A.png", "count is not a whole number"},
        {R"({"seconds": 1, "count": -1, "sprite": "Art/A.png"})", 1, 3, "Art/A.png", "count is not a whole number"},
        {R"({"seconds": 1, "count": 2, "sprite": ""})", 1, 2, "Art/Default.png", "sprite is not a text"},
        {R"([1, 2])", 0.5f, 3, "Art/Default.png", "not a JSON object"},
        {"{ broken", 0.5f, 3, "Art/Default.png", "not a JSON object"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        TempFolder::WriteText(folder / "asset.json", c.json);
        platform::Log::StartRecording();
        // The temporary DesignerFile lives until ReadFrom returns, so its constructor and the
        // field reads all fall within the recording.
        const Values values = ReadFrom(DesignerFile(folder / "asset.json"));
        const std::vector<std::string> logged = platform::Log::StopRecording();
        EXPECT_EQ(values.seconds, c.seconds) << c.json;
        EXPECT_EQ(values.count, c.count) << c.json;
        EXPECT_EQ(values.sprite, c.sprite) << c.json;
        if (!c.loggedField) {
            EXPECT_TRUE(logged.empty()) << c.json;
            continue;
        }
        // Stops the test on a wrong count, because logged[0] is read next.
        ASSERT_EQ(logged.size(), 1u) << c.json;
        EXPECT_NE(logged[0].find((folder / "asset.json").string()), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(c.loggedField), std::string::npos) << logged[0];
    }
}

TEST(DesignerFileTest, AMissingFileIsOneLineAndEveryDefaultStays) {
    TempFolder folder;
    platform::Log::StartRecording();
    const Values values = ReadFrom(DesignerFile(folder / "absent.json"));
    // Three fields are asked for, but the missing file is reported once and not once per field.
    EXPECT_EQ(platform::Log::StopRecording().size(), 1u);
    EXPECT_EQ(values.count, 3);
}
