/*
 * Checks how the two rating popup settings are loaded from JSON. The shipped asset has to load
 * silently with no negative value. The table then feeds in broken files and expects each unusable
 * field to fall back to its default, 3 or 5, with a log line that names file and cause.
 */
#include "data/_DataPopupRate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "support/TempDataFolder.h"

namespace {
struct LoadCase {
    std::optional<std::string> text;  // none: no file
    int numLevelStartShowRate;
    int distanceLevelShowRate;
    const char* loggedField;  // none: nothing logged
};
}  // namespace

TEST(DataPopupRateTest, ShippedAssetLoadsWithoutComplaint) {
    platform::Log::StartRecording();
    const _DataPopupRate data = _DataPopupRate::Load(_DataPopupRate::AssetPath());
    EXPECT_TRUE(platform::Log::StopRecording().empty());
    EXPECT_GE(data.numLevelStartShowRate, 0);
    EXPECT_GE(data.distanceLevelShowRate, 0);
}

TEST(DataPopupRateTest, UnusableFieldsKeepTheirDefaultsWithALineNamingThem) {
    // Fields fall back one by one: a start level of -1 gives 3 while the distance keeps its 2.
    // Zero is usable. 4294967297 is 2^32 + 1, which would turn into 1 if it were simply cut to 32
    // bits.
    const LoadCase cases[] = {
        {R"({"numLevelStartShowRate": 8, "distanceLevelShowRate": 0})", 8, 0, nullptr},
        {std::nullopt, 3, 5, "cannot be read"},
        {"[8, 2]", 3, 5, "is not a JSON object"},
        {R"({"distanceLevelShowRate": 2})", 3, 2, "numLevelStartShowRate"},
        {R"({"numLevelStartShowRate": -1, "distanceLevelShowRate": 2})", 3, 2, "numLevelStartShowRate"},
        {R"({"numLevelStartShowRate": 8, "distanceLevelShowRate": "2"})", 8, 5, "distanceLevelShowRate"},
        {R"({"numLevelStartShowRate": 2.5, "distanceLevelShowRate": 2})", 3, 2, "numLevelStartShowRate"},
        {R"({"numLevelStartShowRate": 8, "distanceLevelShowRate": 4294967297})", 8, 5, "distanceLevelShowRate"},
    };
    TempDataFolder folder;
    const std::filesystem::path file = folder.path() / "DataPopupRate.json";
    for (const LoadCase& c : cases) {
        // All cases share one path, so without this the case with no file would read the text of
        // the case before it.
        std::filesystem::remove(file);
        // The stream is a temporary and closes at the end of this statement, so the text is
        // written out before Load reads it.
        if (c.text) std::ofstream(file) << *c.text;
        platform::Log::StartRecording();
        const _DataPopupRate data = _DataPopupRate::Load(file);
        const bool namesFile = platform::Log::RecordedContains(file.string());
        const bool namesField = c.loggedField && platform::Log::RecordedContains(c.loggedField);
        const bool anything = !platform::Log::StopRecording().empty();
        SCOPED_TRACE(c.text.value_or("(no file)"));
        EXPECT_EQ(data.numLevelStartShowRate, c.numLevelStartShowRate);
        EXPECT_EQ(data.distanceLevelShowRate, c.distanceLevelShowRate);
        EXPECT_EQ(anything, c.loggedField != nullptr);
        EXPECT_TRUE(!c.loggedField || (namesFile && namesField));
    }
}
