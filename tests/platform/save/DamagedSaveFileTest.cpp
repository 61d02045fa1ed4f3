// The save file against damaged and hostile files in the data folder: folders, pipes, huge or
// deeply nested JSON, single bad entries, and obstacles in the way of a write.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/BoundedJson.h"
#include "platform/save/Preferences.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Nested(3) gives "[[[]]]". The text is valid JSON at any depth, so only a depth limit can refuse
// it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A folder with a file in it, so that nothing can remove it as an empty folder.
void MakeFolder(const fs::path& path) {
    fs::create_directories(path);
    TempFolder::WriteText(path / "inside", "x");
}

// Opening a pipe for reading normally blocks until someone opens it for writing, so a loader that
// simply opened this path would hang. The ASSERT leaves only this helper when it fails; the
// calling test runs on.
void MakePipe(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }

// One way to make a file unreadable. The tests put it in place of the main file or of the backup,
// so make must work for whatever path it is given.
struct Obstacle {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* logged;  // what the log line says about the file
};

// Built on the first call and kept for the rest of the run, so the tests can hold references into
// the list.
const std::vector<Obstacle>& Obstacles() {
    static const std::vector<Obstacle> obstacles = {
        {"folder", MakeFolder, "not a regular file"},
        {"pipe", MakePipe, "not a regular file"},
        {"deep nesting",
         [](const fs::path& path) {
             // Valid JSON apart from its depth: 100,000 arrays inside each other, enough to
             // exhaust the stack of a parser that recurses once per level.
             TempFolder::WriteText(path, R"({"deep":{"type":"json","value":)" + Nested(100'000) + "}}");
         },
         "deeper than the limit of 64 levels"},
        {"huge file",
         [](const fs::path& path) {
             // Well-formed too, but its text value alone is 3 << 20 = 3,145,728 characters, so
             // size is the only ground for refusing it.
             TempFolder::WriteText(path, R"({"big":{"type":"text","value":")" + std::string(3 << 20, 'a') + "\"}}");
         },
         "larger than the limit of"},
    };
    return obstacles;
}

class DamagedSaveFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::StartRecording(); }
    void TearDown() override { Log::StopRecording(); }
    fs::path File() const { return folder / SaveFile::kFileName; }

    // Saves three times in one session; the saved value must arrive. The log lines naming path.
    int SaveThreeTimesAndCountLinesNaming(const fs::path& path) {
        Log::StartRecording();
        SaveFile save(folder.path());
        // One SaveFile makes all three saves, since "logged once" is a promise about a session,
        // not about a single write.
        for (int coins = 1; coins <= 3; ++coins) EXPECT_TRUE(save.SetInt("numCoin", coins));
        // A second SaveFile reads the value from disk, not from the memory of the first. Lines
        // logged by this load are counted below as well.
        EXPECT_EQ(SaveFile(folder.path()).GetInt("numCoin"), 3);
        int lines = 0;
        // The comparison adds 0 or 1, so a line that names the path twice still counts once.
        for (const std::string& line : Log::Recorded()) lines += line.find(path.string()) != std::string::npos;
        return lines;
    }

    // A main file and a backup that both hold good values: numCoin 10 in the backup, 20 in the file.
    void WriteGoodFileAndBackup() {
        SaveFile save(folder.path());
        save.SetInt("numCoin", 10);
        // The second save pushes the file with 10 into the backup; a single save would leave no
        // backup to fall back on.
        save.SetInt("numCoin", 20);
    }

    TempFolder folder;
};

}  // namespace

TEST_F(DamagedSaveFileTest, AnUnreadableFileFallsBackToTheBackupAndIsNamedInTheLog) {
    for (const Obstacle& obstacle : Obstacles()) {
        SCOPED_TRACE(obstacle.name);
        fs::remove_all(folder.path());
        WriteGoodFileAndBackup();
        // The good file has to go first: mkfifo and create_directories both fail where a regular
        // file already stands.
        fs::remove(File());
        obstacle.make(File());
        Log::StartRecording();

        SaveFile save(folder.path());
        // 10 and not 20, because 20 was only in the main file that the obstacle replaced.
        EXPECT_EQ(save.GetInt("numCoin"), 10);
        EXPECT_TRUE(Log::RecordedContains(obstacle.logged));
        EXPECT_TRUE(Log::RecordedContains(File().string()));
        EXPECT_TRUE(fs::exists(AtomicFile::CorruptPath(File(), 1))) << "kept aside for the player";

        // Falling back is not enough: the obstacle must also be out of the way, so that a new save
        // lands under the main name and the next start reads 30.
        EXPECT_TRUE(save.SetInt("numCoin", 30));
        EXPECT_EQ(SaveFile(folder.path()).GetInt("numCoin"), 30);
    }
}

TEST_F(DamagedSaveFileTest, AnUnreadableBackupBehindABrokenFileLeavesAnEmptyStoreThatSaves) {
    for (const Obstacle& obstacle : Obstacles()) {
        SCOPED_TRACE(obstacle.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        // Cut off after the colon, so the main file is not JSON and loading has to turn to the
        // backup, where the obstacle waits.
        TempFolder::WriteText(File(), "{\"numCoin\":");
        obstacle.make(AtomicFile::BackupPath(File()));

        SaveFile save(folder.path());
        // With both files unreadable the store starts empty instead of failing, and the save below
        // must still reach the disk.
        EXPECT_FALSE(save.KeyExists("numCoin"));
        EXPECT_TRUE(save.SetInt("numCoin", 5));
        EXPECT_EQ(SaveFile(folder.path()).GetInt("numCoin"), 5);
    }
}

TEST_F(DamagedSaveFileTest, PreferencesShareTheLimits) {
    fs::create_directories(folder.path());
    // Preferences keeps its own file, so the pipe is put there: it must start empty without
    // blocking, name the file in the log and save past it.
    MakePipe(folder / Preferences::kFileName);
    Preferences preferences(folder.path());
    EXPECT_FALSE(preferences.HasKey("volume"));
    EXPECT_TRUE(Log::RecordedContains(Preferences::kFileName));
    EXPECT_TRUE(preferences.SetInt("volume", 3));
    EXPECT_EQ(Preferences(folder.path()).GetInt("volume"), 3);
}

TEST_F(DamagedSaveFileTest, OneBadEntryCostsOnlyThatEntry) {
    // Left open on purpose: it ends in a comma, and each case adds its bad entry and the closing
    // brace, giving an object with two good entries and one bad one.
    const std::string good = R"({"keyDataLevel":{"type":"json","value":{"numCurrentLevel":57,"numCoin":1234}},)"
                             R"("numberShowRate":{"type":"int","value":3},)";
    struct Case {
        const char* name;
        std::string badEntry;
    };
    const Case cases[] = {
        {"malformed entry", R"("keyDataTheme":{"type":"json"})"},
        {"entry that is not an object", R"("keyDataTheme":7)"},
        {"text that is not UTF-8", "\"keyDataTheme\":{\"type\":\"text\",\"value\":\"caf\xE9\"}"},
        {"entry nested deeper than the limit", R"("keyDataTheme":{"type":"json","value":)" + Nested(100) + "}"},
        {"lone escaped surrogate", R"("keyDataTheme":{"type":"text","value":"\ud800"})"},
        {"lone escaped surrogate in the key", R"("keyData\udc00":{"type":"int","value":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        const std::string original = good + c.badEntry + "}";
        TempFolder::WriteText(File(), original);
        Log::StartRecording();

        {
            // This store lives only inside the block, so the checks after it look at what a later
            // start would find on disk.
            SaveFile save(folder.path());
            const auto level = save.GetJson("keyDataLevel");
            ASSERT_TRUE(level);
            EXPECT_EQ((*level)["numCurrentLevel"], 57);
            EXPECT_EQ((*level)["numCoin"], 1234);
            EXPECT_EQ(save.GetInt("numberShowRate"), 3);
            EXPECT_FALSE(save.KeyExists("keyDataTheme"));
        }
        // Matches only the start of the key, because the last case has a different key from the
        // others.
        EXPECT_TRUE(Log::RecordedContains("entry \"keyData"));
        // The copy must equal the original text byte for byte, bad entry included, so that nothing
        // is lost when the file is next saved.
        EXPECT_EQ(TempFolder::ReadText(AtomicFile::CorruptPath(File(), 1)), original);
        // The next start reads the readable entries from the file itself.
        EXPECT_EQ(SaveFile(folder.path()).GetInt("numberShowRate"), 3);
        // Starting twice must leave a single copy, or each start with the same bad entry would add
        // another file to the folder.
        EXPECT_FALSE(fs::exists(AtomicFile::CorruptPath(File(), 2)));
    }
}

// Each line names the file it is about: the backup's bad entry is logged under the backup.
TEST_F(DamagedSaveFileTest, ABadEntryInTheBackupIsLoggedUnderTheBackupsName) {
    fs::create_directories(folder.path());
    TempFolder::WriteText(File(), "{\"numCoin\":");
    // The main file above is broken, so this backup is what gets read, and its own bad entry has
    // to cost nothing but itself: numCoin still gives 10.
    TempFolder::WriteText(AtomicFile::BackupPath(File()), R"({"numCoin":{"type":"int","value":10},"bad":7})");

    SaveFile save(folder.path());
    EXPECT_EQ(save.GetInt("numCoin"), 10);
    bool named = false;
    // The space after the path makes the match end with the backup's full name, so a longer name
    // that begins with it does not count.
    for (const std::string& line : Log::Recorded())
        if (line.find("entry \"bad\"") != std::string::npos)
            named = line.find(AtomicFile::BackupPath(File()).string() + " ") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(DamagedSaveFileTest, AFolderInTheWayOfAWriteIsWrittenAroundAndLoggedOnce) {
    for (const fs::path& blocked : {AtomicFile::BackupPath(File()), AtomicFile::TempPath(File())}) {
        SCOPED_TRACE(blocked.filename().string());
        fs::remove_all(folder.path());
        SaveFile(folder.path()).SetInt("numCoin", 0);
        // Clears the name if a file is there; removing a missing file is not an error, so the same
        // line serves both names.
        fs::remove(blocked);
        MakeFolder(blocked);
        EXPECT_EQ(SaveThreeTimesAndCountLinesNaming(blocked), 1);
        EXPECT_TRUE(fs::is_directory(blocked)) << "the player's folder stays";
    }
}

TEST_F(DamagedSaveFileTest, ObstaclesAtEveryTemporaryNameOfThePastDoNotStopTheSave) {
    SaveFile(folder.path()).SetInt("numCoin", 0);
    const fs::path temp = AtomicFile::TempPath(File());
    MakePipe(temp);
    MakeFolder(File().string() + ".tmp-2");
    // The link's target does not exist. Writing through the link would create "elsewhere", which
    // the last check would notice.
    fs::create_symlink(folder / "elsewhere", File().string() + ".tmp-3");

    EXPECT_EQ(SaveThreeTimesAndCountLinesNaming(temp), 1);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 5) << "the save, its backup and the three obstacles, no temporary file left";
    EXPECT_FALSE(fs::exists(folder / "elsewhere")) << "nothing is written through a link";
}

TEST(BoundedJsonTest, RefusesTextOverItsLimitsAndCountsOnlyRealNesting) {
    // At most 100 characters and 3 levels: "[[[1]]]" just fits, "[[[[1]]]]" is one level too deep.
    // The text of 101 blanks and a digit is valid JSON, so its length alone must refuse it.
    const BoundedJson::Limits limits{100, 3};
    EXPECT_TRUE(BoundedJson::Parse("[[[1]]]", limits).json);
    EXPECT_TRUE(BoundedJson::Parse(R"({"a":"[[[[[[","b":"\"{{{{"})", limits).json) << "brackets in texts";
    const BoundedJson::Result deep = BoundedJson::Parse("[[[[1]]]]", limits);
    EXPECT_FALSE(deep.json);
    EXPECT_EQ(deep.failure, BoundedJson::Failure::OverLimit);
    EXPECT_EQ(BoundedJson::Parse(std::string(101, ' ') + "1", limits).failure, BoundedJson::Failure::OverLimit);
    EXPECT_EQ(BoundedJson::Parse("[1,", limits).failure, BoundedJson::Failure::NotJson);
}

TEST(BoundedJsonTest, ObjectMembersSplitOnlyATextWhoseBracketsPairUp) {
    const auto members = BoundedJson::ObjectMembers(R"( {"a" : [1,{"b":"},]"}] , "c\"":"\ud800" } )");
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 2u);
    EXPECT_EQ((*members)[0].key, "\"a\"");
    EXPECT_EQ((*members)[0].value, R"([1,{"b":"},]"}])");
    EXPECT_EQ((*members)[1].key, R"("c\"")");
    EXPECT_EQ((*members)[1].value, R"("\ud800")");
    // An empty object is a success with no members, unlike the refused texts below: mismatched or
    // unclosed brackets, text after the end, an array, a missing colon, an open string and no text
    // at all.
    EXPECT_TRUE(BoundedJson::ObjectMembers("{}"));
    for (const char* text : {R"({"a":[1})", R"({"a":1)", R"({"a":1} x)", "[1]", R"({"a" 1})", R"({"a":"1})", ""})
        EXPECT_FALSE(BoundedJson::ObjectMembers(text)) << text;
}
