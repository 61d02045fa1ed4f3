/*
 * Checks that a key override is used only if it is exactly sixteen letters, and that otherwise the
 * built-in key stays.
 */
#include <gtest/gtest.h>

#include "board/_KeySaveLevelDataJson.h"
#include "platform/core/Log.h"

TEST(KeySaveLevelDataJsonTest, OverrideMustBeSixteenLettersAndIsNeverLogged) {
    EXPECT_TRUE(_KeySaveLevelDataJson::IsValidKey(_KeySaveLevelDataJson::KEY_SAVE_DATA_LEVEL_JSON));
    EXPECT_EQ(_KeySaveLevelDataJson::Resolve(nullptr), _KeySaveLevelDataJson::KEY_SAVE_DATA_LEVEL_JSON);
    EXPECT_EQ(_KeySaveLevelDataJson::Resolve("AbcdefghijklmnoP"), "AbcdefghijklmnoP");
    // Too short, a digit, seventeen letters, a space, and empty.
    for (const char* bad : {"short", "Abcdefghijklmno1", "AbcdefghijklmnoPQ", "Abcdefgh ijklmno", ""}) {
        platform::Log::StartRecording();
        EXPECT_EQ(_KeySaveLevelDataJson::Resolve(bad), _KeySaveLevelDataJson::KEY_SAVE_DATA_LEVEL_JSON) << bad;
        const std::vector<std::string> lines = platform::Log::StopRecording();
        ASSERT_EQ(lines.size(), 1u);
        // An empty search text is found in any line, so this check would fail for it.
        if (*bad) {
            EXPECT_EQ(lines[0].find(bad), std::string::npos) << "the refused text is logged";
        }
    }
}
