/*
 * Exercises SaveFile as a game would use it: typed values go in through one instance and come back
 * through a new one that knows only the folder. Other tests plant damaged or mistyped content and
 * check that callers get their default, that the backup steps in and that broken text is kept. The
 * fixture records the log and restores the data folder after each test, because both are shared by
 * the process.
 */
#include "platform/save/SaveFile.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/DataFolder.h"
#include "platform/save/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Both volumes matter below: 30 shows that a stored record was read, 80 that a failed read left
// the target alone.
struct Settings {
    bool isSound = true;
    bool isVibrate = true;
    int volume = 80;
    template <class V>
    void Fields(V& v) {
        v.Field("isSound", isSound);
        v.Field("isVibrate", isVibrate);
        v.Field("volume", volume);
    }
};

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::StartRecording(); }
    void TearDown() override {
        Log::StopRecording();
        // Runs for every test, even those that never changed the folder, where it sets the same
        // one again.
        DataFolder::Use(previousFolder);
    }
    fs::path File() const { return folder / SaveFile::kFileName; }

    TempFolder folder;
    // Taken when the fixture is built, before a test body can switch the folder.
    const fs::path previousFolder = DataFolder::Current();
};

// The digits run down to single microseconds, so a time stored in seconds or milliseconds would
// not compare equal.
const KeyValueFile::DateTime kFirstStart{std::chrono::microseconds(1'700'000'000'123'456)};

}  // namespace

TEST_F(SaveFileTest, EveryTypePersistsAcrossANewInstance) {
    {
        SaveFile save(folder.path());
        EXPECT_TRUE(save.SetInt("numberShowRate", -7));
        EXPECT_TRUE(save.SetBool("logEventFirstCampaign", true));
        EXPECT_TRUE(save.SetFloat("fill", 0.3f));
        // \xC3\xA9 is one accented letter in UTF-8. Together with the quotes it checks that text
        // survives encoding and escaping.
        EXPECT_TRUE(save.SetText("name", "caf\xC3\xA9 \"quoted\""));
        EXPECT_TRUE(save.SetDateTime("timeStartPlayGame", kFirstStart));
        EXPECT_TRUE(save.SetRecord("keyDataPopupSettings", Settings{false, true, 30}));
        EXPECT_TRUE(save.SetInt("deleted", 1));
        EXPECT_TRUE(save.DeleteKey("deleted"));
    }
    SaveFile save(folder.path());
    EXPECT_EQ(save.GetInt("numberShowRate"), -7);
    EXPECT_TRUE(save.GetBool("logEventFirstCampaign"));
    // 0.3 has no exact binary form, so this equality holds only if the text in the file leads back
    // to the very same float.
    EXPECT_EQ(save.GetFloat("fill"), 0.3f);
    EXPECT_EQ(save.GetText("name"), "caf\xC3\xA9 \"quoted\"");
    EXPECT_EQ(save.GetDateTime("timeStartPlayGame"), kFirstStart);
    Settings settings;
    EXPECT_TRUE(save.GetRecord("keyDataPopupSettings", settings));
    EXPECT_FALSE(settings.isSound);
    EXPECT_EQ(settings.volume, 30);
    EXPECT_FALSE(save.KeyExists("deleted"));
    EXPECT_TRUE(save.KeyExists("fill"));
    EXPECT_TRUE(Log::Recorded().empty());
}

TEST_F(SaveFileTest, MissingOrWrongTypedKeysGiveTheCallersDefault) {
    SaveFile save(folder.path());
    save.SetText("text", "7");
    save.SetInt("number", 7);

    EXPECT_EQ(save.GetInt("absent", 5), 5);
    // An absent key is an ordinary case and stays silent, unlike the wrong types below.
    EXPECT_TRUE(Log::Recorded().empty());

    // The text "7" is not turned into a number, nor is the whole number 7 handed out as a float or
    // a text.
    EXPECT_EQ(save.GetInt("text", 5), 5);
    EXPECT_EQ(save.GetFloat("number", 1.5f), 1.5f);
    EXPECT_EQ(save.GetText("number", "none"), "none");
    Settings settings;
    EXPECT_FALSE(save.GetRecord("number", settings));
    EXPECT_EQ(settings.volume, 80);
    EXPECT_TRUE(Log::RecordedContains("key \"text\""));
    EXPECT_TRUE(Log::RecordedContains("key \"number\""));
}

TEST_F(SaveFileTest, ValuesOutOfRangeInTheFileAreNotUsed) {
    // The entries are well formed but their values do not fit. 4294967296 would be 0 in 32 bits,
    // 1e300 exceeds a float, the time is the largest signed 64-bit number, and 1 is not a bool.
    TempFolder::WriteText(File(), R"({"big":{"type":"int","value":4294967296},)"
                                  R"("huge":{"type":"float","value":1e300},)"
                                  R"("far":{"type":"datetime","value":9223372036854775807},)"
                                  R"("flag":{"type":"bool","value":1}})");
    SaveFile save(folder.path());
    EXPECT_EQ(save.GetInt("big", 1), 1);
    EXPECT_EQ(save.GetFloat("huge", 1.0f), 1.0f);
    EXPECT_EQ(save.GetDateTime("far", kFirstStart), kFirstStart);
    // Treating 1 as true would make this fail.
    EXPECT_FALSE(save.GetBool("flag", false));
    EXPECT_TRUE(Log::RecordedContains("key \"big\""));
}

TEST_F(SaveFileTest, RefusesValuesJsonCannotHoldAndKeepsSaving) {
    SaveFile save(folder.path());
    // The byte FF occurs nowhere in valid UTF-8, and JSON has no way to write NaN, so both setters
    // must report failure.
    EXPECT_FALSE(save.SetText("bad", "\xFF"));
    EXPECT_FALSE(save.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    // A refused value must not linger in the store, or it would spoil this and later saves of the
    // whole file.
    EXPECT_TRUE(save.SetInt("after", 1));
    EXPECT_FALSE(save.KeyExists("bad"));
    EXPECT_EQ(SaveFile(folder.path()).GetInt("after"), 1);
    EXPECT_TRUE(Log::RecordedContains("key \"bad\""));
}

TEST_F(SaveFileTest, RecoversFromTheBackupWhenTheFileIsCutShort) {
    {
        SaveFile save(folder.path());
        save.SetInt("numCoin", 10);
        save.SetInt("numCoin", 20);
    }
    const std::string whole = TempFolder::ReadText(File());
    // Half the text lacks its closing brace and cannot be parsed. The unfinished temporary file
    // next to it must not be taken for a save either.
    TempFolder::WriteText(File(), whole.substr(0, whole.size() / 2));
    TempFolder::WriteText(AtomicFile::TempPath(File()), "{\"numCoin\":");

    SaveFile save(folder.path());
    EXPECT_EQ(save.GetInt("numCoin"), 10);
    // The damaged half is kept byte for byte, so nothing is lost by falling back to 10.
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::CorruptPath(File(), 1)), whole.substr(0, whole.size() / 2));
    EXPECT_TRUE(Log::RecordedContains(AtomicFile::CorruptPath(File(), 1).filename().string()));
}

TEST_F(SaveFileTest, StartsEmptyWhenNothingIsReadableAndKeepsTheBrokenFile) {
    // Valid JSON, but not a file of typed values.
    TempFolder::WriteText(File(), R"({"numCoin":20})");
    // The entry is a bare 20 without type and value, so no entry can be used and the file counts
    // as broken.
    SaveFile save(folder.path());
    EXPECT_FALSE(save.KeyExists("numCoin"));
    EXPECT_EQ(TempFolder::ReadText(AtomicFile::CorruptPath(File(), 1)), R"({"numCoin":20})");

    save.SetInt("numCoin", 1);
    EXPECT_EQ(SaveFile(folder.path()).GetInt("numCoin"), 1);
}

TEST_F(SaveFileTest, DefaultInstanceFollowsTheDataFolder) {
    TempFolder other;
    DataFolder::Use(folder.path());
    // Keeps a reference across the change of folder, to show below that Default returns the same
    // object with other contents.
    SaveFile& first = SaveFile::Default();
    first.SetInt("where", 1);
    DataFolder::Use(other.path());
    SaveFile& second = SaveFile::Default();
    EXPECT_EQ(&first, &second);
    // Asking for Default after the switch must drop the values of the first folder and not carry
    // them over.
    EXPECT_FALSE(second.KeyExists("where"));
    second.SetInt("where", 2);
    DataFolder::Use(folder.path());
    // Back in the first folder the value is 1 again, so the 2 was written only to the other one.
    EXPECT_EQ(SaveFile::Default().GetInt("where"), 1);
    EXPECT_EQ(SaveFile(other.path()).GetInt("where"), 2);
}
