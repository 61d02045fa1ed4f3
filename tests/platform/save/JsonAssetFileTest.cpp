/*
 * Reads a small nested asset through JsonAssetFile and checks the return value, the members and
 * the log together. The asset lists its members in Fields, and a member that is missing or of the
 * wrong type keeps the value it had before the read. Read returns true once the file holds a JSON
 * object, even if some members were refused, and false only when there is no such object.
 */
#include "platform/save/JsonAssetFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/save/TempFolder.h"

namespace {
struct Ids {
    std::string banner = "b";
    template <class V>
    void Fields(V& v) {
        // Inside Asset this member is reported by its full path, "ids.banner".
        v.Field("banner", banner);
    }
};
struct Asset {
    bool test = false;
    int count = 4;
    Ids ids;
    template <class V>
    void Fields(V& v) {
        v.Field("test", test);
        v.Field("count", count);
        // A nested record goes through the same call as a plain value. When ids is an array, the
        // record as a whole is refused and banner stays "b".
        v.Field("ids", ids);
    }
};
}  // namespace

TEST(JsonAssetFileTest, ProblemsAreNamedAndKeepTheDefaults) {
    struct Case {
        const char* text;  // nullptr: no file
        bool read;
        bool test;
        int count;
        std::string banner;
        const char* logged;  // nullptr: nothing logged
    };
    // The number 1 does not pass for true, so test stays false there while count and banner are
    // still read.
    const Case cases[] = {
        {R"({"test": true, "count": 9, "ids": {"banner": "x"}})", true, true, 9, "x", nullptr},
        {R"({"test": true, "ids": {"banner": "x"}})", true, true, 4, "x", "member count is missing"},
        {R"({"test": true, "count": 9, "ids": {}})", true, true, 9, "b", "member ids.banner is missing"},
        {R"({"test": 1, "count": 9, "ids": {"banner": "x"}})", true, false, 9, "x", "member test is not"},
        {R"({"test": true, "count": 9, "ids": [1]})", true, true, 9, "b", "member ids is not"},
        {R"([true])", false, false, 4, "b", "is not a JSON object"},
        {nullptr, false, false, 4, "b", "cannot be read"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto file = folder / "Asset.json";
        // Removes the file of the round before. Otherwise the last case, which writes none, would
        // read the "[true]" left by its predecessor.
        std::filesystem::remove(file);
        if (c.text) TempFolder::WriteText(file, c.text);
        Asset asset;
        platform::Log::StartRecording();
        const bool read = platform::JsonAssetFile::Read(file, asset);
        // Worked out while the recording still runs. A problem must name both the member and the
        // file, and a good file must leave no line at all.
        const bool named = c.logged ? platform::Log::RecordedContains(c.logged) &&
                                          platform::Log::RecordedContains("Asset.json")
                                    : platform::Log::Recorded().empty();
        platform::Log::StopRecording();
        // A std::string must not be built from a null pointer, so the case without a file gets a
        // label of its own.
        const std::string label = c.text ? c.text : "(no file)";
        EXPECT_EQ(read, c.read) << label;
        EXPECT_EQ(asset.test, c.test) << label;
        EXPECT_EQ(asset.count, c.count) << label;
        EXPECT_EQ(asset.ids.banner, c.banner) << label;
        EXPECT_TRUE(named) << label;
    }
}
