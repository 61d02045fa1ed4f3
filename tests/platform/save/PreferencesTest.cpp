/*
 * Checks that Preferences keep their values on disk, recover from a broken file and follow the
 * data folder. The tests write through one instance and read through another, so the result can
 * only come from the file. The default instance depends on the process-wide data folder, which its
 * test has to put back.
 */
#include "platform/save/Preferences.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/DataFolder.h"
#include "platform/save/TempFolder.h"

using namespace platform;

TEST(PreferencesTest, ValuesPersistAndDeleteAcrossInstances) {
    TempFolder folder;
    {
        Preferences prefs(folder.path());
        EXPECT_FALSE(prefs.HasKey("last_message_update_id"));
        // A missing key reads as 0 when the caller gives no default.
        EXPECT_EQ(prefs.GetInt("last_message_update_id"), 0);
        prefs.SetInt("last_message_update_id", 4);
        prefs.SetFloat("volume", 0.75f);
        prefs.SetText("lang", "vi");
        prefs.SetText("gone", "x");
        prefs.DeleteKey("gone");
    }
    // The first instance is gone by now, so this one has to load what the setters and DeleteKey
    // left in the file.
    Preferences prefs(folder.path());
    EXPECT_EQ(prefs.GetInt("last_message_update_id"), 4);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.75f);
    EXPECT_EQ(prefs.GetText("lang"), "vi");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // volume was stored as a float. Asking for text does not convert it but gives the caller's
    // default.
    EXPECT_EQ(prefs.GetText("volume", "none"), "none");
}

TEST(PreferencesTest, RecoversFromTheBackupAndKeepsTheBrokenFile) {
    TempFolder folder;
    {
        Preferences prefs(folder.path());
        prefs.SetInt("last_message_update_id", 1);
        prefs.SetInt("last_message_update_id", 2);
    }
    const auto file = folder / Preferences::kFileName;
    // An empty file is not valid JSON, so it counts as broken rather than as a store without keys.
    // The backup still holds the 1 from before the second save.
    TempFolder::WriteText(file, "");
    Log::StartRecording();
    EXPECT_EQ(Preferences(folder.path()).GetInt("last_message_update_id"), 1);
    Log::StopRecording();
    EXPECT_TRUE(std::filesystem::exists(AtomicFile::CorruptPath(file, 1)));
}

TEST(PreferencesTest, DefaultInstanceLivesInTheDataFolder) {
    TempFolder folder;
    // Remembered so that later tests in the same process do not go on using this temporary folder.
    const std::filesystem::path previous = DataFolder::Current();
    DataFolder::Use(folder.path());
    Preferences::Default().SetInt("key", 3);
    EXPECT_EQ(Preferences::Default().path(), folder / Preferences::kFileName);
    // A separate instance on the same folder sees the 3, so the default one really saved there.
    EXPECT_EQ(Preferences(folder.path()).GetInt("key"), 3);
    DataFolder::Use(previous);
}
