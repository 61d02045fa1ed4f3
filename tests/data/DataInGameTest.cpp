/*
 * Checks the player data store against a real save file: what it loads, what it repairs and what
 * it writes back. Most tests put records or raw text on disk, build a _DataInGame from the
 * fixture's initGame, then compare its getters with the records read back from disk. Loading
 * happens in the constructor, so damage has to be in place, and log recording started, before the
 * store is built. When a test changes the file behind the store's back or wants a true restart, it
 * calls ReloadFromDisk before building the next store. Damaged files are expected to be kept aside
 * as numbered copies while play goes on with whatever could be read.
 */
#include "data/_DataInGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerDataFixture.h"
#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"

using ::testing::ElementsAre;

namespace {
using Keys = _KeyDataInGame;

class DataInGameTest : public PlayerDataFixture {};

// Builds a progress record for the load tests. The 250 coins differ from the first-run value of 0,
// so a test can tell a record that was kept from one that was replaced.
_DataLevel StoredProgress(std::int32_t current, std::int32_t maxReach) {
    _DataLevel level = _DataLevel::FirstRun(3);
    level.numCurrentLevel = current;
    level.numMaxLevelReach = maxReach;
    level.numCoin = 250;
    return level;
}
}  // namespace

TEST_F(DataInGameTest, FirstRunSavesTheThreeRecordsWithFirstRunValues) {
    _DataInGame data(initGame);

    // A first-run level record equals the plain defaults except for the undo count, which has to
    // be 7.
    _DataLevel expectedLevel;
    expectedLevel.numUndo = 7;
    EXPECT_EQ(OnDisk<_DataTheme>(Keys::KEY_SAVE_DATA_THEME), _DataTheme{});
    EXPECT_EQ(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL), expectedLevel);
    EXPECT_EQ(OnDisk<_DataPopupSettings>(Keys::KYE_SAVE_DATA_POPUP_SETTINGS), _DataPopupSettings{});
    EXPECT_THAT(OnDisk<_DataTheme>(Keys::KEY_SAVE_DATA_THEME).listThemeBackGroundUsed, ElementsAre(0, 1));

    // The tutorial flag follows the level in memory; the stored copy catches up at its next save.
    EXPECT_TRUE(data.isTutorial());
    EXPECT_FALSE(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).isTutorial);
    EXPECT_EQ(data.numUndo(), 7);
    EXPECT_TRUE(data.isSound() && data.isVirbate() && data.isShowRate());
}

// The first pair goes to disk and the second pair is what the store must report after loading.
// savedAtLoad tells whether loading alone is expected to write the file.
struct ResumeCase {
    std::int32_t storedCurrent, storedMaxReach;
    std::int32_t current, maxReach;
    bool tutorial;
    bool savedAtLoad;
};

class DataInGameResumeTest : public PlayerDataFixture, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(DataInGameResumeTest, ResumesAtTheHighestLevelReached) {
    const ResumeCase& c = GetParam();
    // All three records are stored up front. A missing one would be created at load, and the check
    // that nothing is written would then fail for the wrong reason.
    Store(Keys::KEY_SAVE_DATA_THEME, _DataTheme{});
    Store(Keys::KYE_SAVE_DATA_POPUP_SETTINGS, _DataPopupSettings{});
    Store(Keys::KEY_SAVE_DATA_LEVEL, StoredProgress(c.storedCurrent, c.storedMaxReach));
    // Taken after the last Store and before the load, so any difference later comes from the load
    // itself.
    const std::string before = TempFolder::ReadText(savePath());

    _DataInGame data(initGame);

    EXPECT_EQ(data.numCurrentLevel(), c.current);
    EXPECT_EQ(data.numMaxLevelReach(), c.maxReach);
    EXPECT_EQ(data.isTutorial(), c.tutorial);
    EXPECT_EQ(data.numCoin(), 250);
    const _DataLevel stored = OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL);
    if (c.savedAtLoad) {
        EXPECT_EQ(stored.numMaxLevelReach, c.maxReach);
    } else {
        EXPECT_EQ(TempFolder::ReadText(savePath()), before) << "nothing is written at load";
        // The resumed level lives in memory only at this point: with 4 and 12 stored, the getter
        // says 12 while the file still says 4.
        EXPECT_EQ(stored.numCurrentLevel, c.storedCurrent);
    }
}

// Only a highest level below the current one is written at load: 7 over 0 is raised to 7 and
// saved, while 4 under 12 resumes at 12 without a save. The rows for 2 and 3 mark the edge of the
// tutorial, which still holds at 2 and is over at 3.
INSTANTIATE_TEST_SUITE_P(LoadTable, DataInGameResumeTest,
                         ::testing::Values(ResumeCase{7, 0, 7, 7, false, true},    // never raised: raised at load
                                           ResumeCase{4, 12, 12, 12, false, false},  // back to the highest
                                           ResumeCase{1, 0, 1, 1, true, true},
                                           ResumeCase{2, 2, 2, 2, true, false},
                                           ResumeCase{3, 3, 3, 3, false, false}),
                         [](const auto& info) {
                             // Names such as Stored7Reached0 must be unique within the suite and
                             // use only letters, digits and underscores, so two rows may not share
                             // the same stored pair.
                             return "Stored" + std::to_string(info.param.storedCurrent) + "Reached" +
                                    std::to_string(info.param.storedMaxReach);
                         });

TEST_F(DataInGameTest, CurrentLevelRaisesTheHighestLevelOnlyUpwards) {
    Store(Keys::KEY_SAVE_DATA_LEVEL, StoredProgress(4, 12));
    _DataInGame data(initGame);

    // Going back to level 2 must not lower the highest level, which stays 12; going on to 13
    // raises it, in memory and on disk.
    data.set_numCurrentLevel(2);
    EXPECT_EQ(data.numMaxLevelReach(), 12);
    EXPECT_EQ(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).numCurrentLevel, 2);
    data.set_numCurrentLevel(13);
    EXPECT_EQ(data.numMaxLevelReach(), 13);
    EXPECT_EQ(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).numMaxLevelReach, 13);
}

// A level won at the last level the game can show stays there, and level coins stop at the
// largest stored number: nothing that shows or adds to them later can overflow.
TEST_F(DataInGameTest, LevelAndCoinsStayInTheRangeTheGameCanUse) {
    _DataInGame data(initGame);
    data.set_numCoin(INT32_MAX - 10);
    // Both limits are crossed in one call: the level is one past the last, and the coins, 10 short
    // of the maximum, get 25 more.
    data.set_numCurrentLevelAndAddCoin(_DataInGame::kLastLevel + 1, 25);
    EXPECT_EQ(data.numCurrentLevel(), _DataInGame::kLastLevel);
    EXPECT_EQ(data.numMaxLevelReach(), _DataInGame::kLastLevel);
    EXPECT_EQ(data.numCoin(), INT32_MAX);
    EXPECT_EQ(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).numCurrentLevel, _DataInGame::kLastLevel);
}

// Every change of a saved number stops at the end of its range: a coin or undo sum never wraps
// round to a negative number (which the next start would repair to 0), the gift bar stays
// within 0 .. 100 percent and a fill of 0 .. 1.
TEST_F(DataInGameTest, EveryChangeOfASavedNumberStopsAtTheEndOfItsRange) {
    // The change runs on the store, while number picks its value from the record read back from
    // disk, so a limit applied only in memory would not pass. All numbers are widened to 64 bits
    // to share one comparison.
    struct Case {
        const char* name;
        std::function<void(_DataInGame&)> change;
        std::function<std::int64_t(const _DataLevel&)> number;
        std::int64_t expected;
    };
    const auto coins = [](const _DataLevel& l) { return std::int64_t{l.numCoin}; };
    const auto undos = [](const _DataLevel& l) { return std::int64_t{l.numUndo}; };
    const auto bar = [](const _DataLevel& l) { return std::int64_t{l.numTextProcessingBox}; };
    // The fill is compared in whole percent, so 0.35 counts as 35 and can sit in the same table as
    // the integers.
    const auto fill = [](const _DataLevel& l) { return std::int64_t(l.numFloatProcessingBox * 100); };
    // Each change first sets its own starting value or sets the number outright, because the cases
    // run one after another on the same save file. Growing the bar moves the text and the fill
    // together: 10 and 0.1 plus 25 must give 35 in both. The INT32_MAX step would overflow if it
    // were added before the limit is applied.
    const std::vector<Case> cases = {
        {"coins added at the top", [](auto& d) { d.set_numCoin(INT32_MAX - 5), d.AddCoin(50); }, coins, INT32_MAX},
        {"coins spent past 0", [](auto& d) { d.set_numCoin(30), d.AddCoin(-50); }, coins, 0},
        {"coins set below 0", [](auto& d) { d.set_numCoin(-3); }, coins, 0},
        {"undos added at the top", [](auto& d) { d.set_numUndo(INT32_MAX), d.AddUndo(1); }, undos, INT32_MAX},
        {"undo spent at 0", [](auto& d) { d.set_numUndo(0), d.AddUndo(-1); }, undos, 0},
        {"bar grown past full", [](auto& d) { d.set_processingBox(90, 0.9f), d.AddProcessingBox(INT32_MAX); }, bar, 100},
        {"bar fill grown past full", [](auto& d) { d.set_processingBox(90, 0.9f), d.AddProcessingBox(INT32_MAX); }, fill, 100},
        {"bar grown", [](auto& d) { d.set_processingBox(10, 0.1f), d.AddProcessingBox(25); }, bar, 35},
        {"bar fill grown", [](auto& d) { d.set_processingBox(10, 0.1f), d.AddProcessingBox(25); }, fill, 35},
        {"bar set past full", [](auto& d) { d.set_numTextProcessingBox(400); }, bar, 100},
        {"bar fill set below empty", [](auto& d) { d.set_numFloatProcessingBox(-2); }, fill, 0},
    };
    for (const Case& c : cases) {
        _DataInGame data(initGame);
        c.change(data);
        EXPECT_EQ(c.number(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL)), c.expected) << c.name;
    }
}

// A purchase takes the theme and its price in one write of the save file.
TEST_F(DataInGameTest, BoughtThemeAndItsPriceAreOneSave) {
    _DataInGame data(initGame);
    data.set_numCoin(500);
    // Saving the 500 coins may have left a backup. With it gone, the backup read below can only
    // come from the purchase.
    std::filesystem::remove(platform::AtomicFile::BackupPath(savePath()));
    // The price of 120 leaves 380 of the 500 coins. Had theme and price been saved separately, the
    // backup would show one of them already changed.
    data.BuyTheme(_TypeGift::Tube, 4, 120);
    EXPECT_EQ(data.numCoin(), 380);
    EXPECT_THAT(data.dataTheme().listThemeTubeUsed, ElementsAre(0, 4));
    // The backup holds the file as it was before the one write: neither the theme nor the price.
    platform::SaveFile backup(folder.path());
    // Opens the backup as a save file of its own, so the records are read without going through
    // the player data.
    backup.Open(platform::AtomicFile::BackupPath(savePath()));
    _DataLevel level;
    _DataTheme theme;
    ASSERT_TRUE(backup.GetRecord(Keys::KEY_SAVE_DATA_LEVEL, level));
    ASSERT_TRUE(backup.GetRecord(Keys::KEY_SAVE_DATA_THEME, theme));
    EXPECT_EQ(level.numCoin, 500);
    EXPECT_THAT(theme.listThemeTubeUsed, ElementsAre(0));
    EXPECT_EQ(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).numCoin, 380);
    EXPECT_THAT(OnDisk<_DataTheme>(Keys::KEY_SAVE_DATA_THEME).listThemeTubeUsed, ElementsAre(0, 4));
}

// set runs on one store and holds is asked of a later one, built from the same file.
struct SetterCase {
    const char* name;
    std::function<void(_DataInGame&)> set;
    std::function<bool(const _DataInGame&)> holds;
};

TEST_F(DataInGameTest, EverySetterPersistsAcrossANewStoreOnTheSameFile) {
    // The cases share one file and build on each other, so each holds looks only at what its own
    // set changed. ResetNumUndo goes through 0 first, because 7 is also the first-run count and
    // would otherwise prove nothing.
    const std::vector<SetterCase> cases = {
        {"isShowGiftIsBallId8", [](auto& d) { d.set_isShowGiftIsBallId8(true); },
         [](auto& d) { return d.isShowGiftIsBallId8(); }},
        {"indexThemeBall", [](auto& d) { d.set_indexThemeBall(4); }, [](auto& d) { return d.indexThemeBall() == 4; }},
        {"indexThemeTube", [](auto& d) { d.set_indexThemeTube(2); }, [](auto& d) { return d.indexThemeTube() == 2; }},
        {"indexThemeBackGround", [](auto& d) { d.set_indexThemeBackGround(5); },
         [](auto& d) { return d.indexThemeBackGround() == 5; }},
        {"numCurrentLevel", [](auto& d) { d.set_numCurrentLevel(41); },
         [](auto& d) { return d.numCurrentLevel() == 41 && d.numMaxLevelReach() == 41; }},
        {"numCoin", [](auto& d) { d.set_numCoin(1234); }, [](auto& d) { return d.numCoin() == 1234; }},
        {"numUndo", [](auto& d) { d.set_numUndo(1); }, [](auto& d) { return d.numUndo() == 1; }},
        {"numTextProcessingBox", [](auto& d) { d.set_numTextProcessingBox(60); },
         [](auto& d) { return d.numTextProcessingBox() == 60; }},
        {"numFloatProcessingBox", [](auto& d) { d.set_numFloatProcessingBox(0.6f); },
         [](auto& d) { return d.numFloatProcessingBox() == 0.6f; }},
        {"levelTut", [](auto& d) { d.set_levelTut(LevelTut::Level1); },
         [](auto& d) { return d.levelTut() == LevelTut::Level1; }},
        {"isSound", [](auto& d) { d.set_isSound(false); }, [](auto& d) { return !d.isSound(); }},
        {"isVirbate", [](auto& d) { d.set_isVirbate(false); }, [](auto& d) { return !d.isVirbate(); }},
        {"isShowRate", [](auto& d) { d.set_isShowRate(false); }, [](auto& d) { return !d.isShowRate(); }},
        {"ResetNumUndo", [](auto& d) { d.set_numUndo(0), d.ResetNumUndo(); }, [](auto& d) { return d.numUndo() == 7; }},
    };
    for (const SetterCase& c : cases) {
        {
            // The scope destroys the first store before the reload, so the value can reach the
            // next store only through the file.
            _DataInGame data(initGame);
            c.set(data);
        }
        ReloadFromDisk();
        _DataInGame next(initGame);
        EXPECT_TRUE(c.holds(next)) << c.name;
    }
}

// The stored flag is not what decides after a restart: it is saved as false, yet with level 1
// stored the next load turns the tutorial on again. Changing the level in a running store leaves
// the flag alone.
TEST_F(DataInGameTest, TutorialFlagIsStoredButFollowsTheLevelAtLoad) {
    _DataInGame data(initGame);
    data.set_isTutorial(false);
    EXPECT_FALSE(data.isTutorial());
    EXPECT_FALSE(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).isTutorial);
    data.set_numCurrentLevel(1);
    EXPECT_FALSE(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).isTutorial);

    ReloadFromDisk();
    EXPECT_TRUE(_DataInGame(initGame).isTutorial());
}

TEST_F(DataInGameTest, UnstorableGiftBarFillIsRefused) {
    _DataInGame data(initGame);
    data.set_numFloatProcessingBox(0.25f);
    // NaN compares false with everything, so it can slip through a plain range check, and JSON has
    // no number for it. The earlier 0.25 must remain, and being exact in binary it can be compared
    // with ==.
    data.set_numFloatProcessingBox(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(data.numFloatProcessingBox(), 0.25f);
    EXPECT_EQ(OnDisk<_DataLevel>(Keys::KEY_SAVE_DATA_LEVEL).numFloatProcessingBox, 0.25f);
}

TEST_F(DataInGameTest, CutShortSaveFileResumesFromItsBackupAndIsKept) {
    {
        _DataInGame data(initGame);
        data.set_numCurrentLevel(30);
        data.set_numCoin(900);
        data.set_isSound(false);
    }
    // A later write was cut short by something outside the game (the writes themselves are atomic).
    const std::string good = TempFolder::ReadText(savePath());
    // The backup normally trails the save file by one write and would still have the sound on.
    // Copying the good file over it gives the recovery all three changes to find.
    std::filesystem::copy_file(savePath(), platform::AtomicFile::BackupPath(savePath()),
                               std::filesystem::copy_options::overwrite_existing);
    // Half of the text leaves the outer JSON object unclosed, so the file as a whole cannot be
    // parsed.
    TempFolder::WriteText(savePath(), good.substr(0, good.size() / 2));
    ReloadFromDisk();

    _DataInGame data(initGame);
    EXPECT_EQ(data.numCurrentLevel(), 30);
    EXPECT_EQ(data.numCoin(), 900);
    EXPECT_FALSE(data.isSound());
    // The copy set aside must hold the damaged text exactly as it was found, not the recovered
    // data.
    EXPECT_EQ(TempFolder::ReadText(platform::AtomicFile::CorruptPath(savePath(), 1)), good.substr(0, good.size() / 2));
}

TEST_F(DataInGameTest, UnreadableSaveFileWithoutBackupStartsAFirstRunAndIsKept) {
    // The text breaks off inside a key, and this test leaves no backup to fall back on. The load
    // then has to start over with level 0 and 7 undos, write a new file and still keep the broken
    // one.
    TempFolder::WriteText(savePath(), "{\"keyDataLevel\": {\"type\": \"json\", \"va");
    ReloadFromDisk();

    _DataInGame data(initGame);
    EXPECT_EQ(data.numCurrentLevel(), 0);
    EXPECT_EQ(data.numUndo(), 7);
    EXPECT_TRUE(OnDiskHasKey(Keys::KEY_SAVE_DATA_LEVEL));
    EXPECT_TRUE(std::filesystem::exists(platform::AtomicFile::CorruptPath(savePath(), 1)));
}

// Mixes damage of different sizes in one file: a settings record that is no object at all, and two
// bad members inside an otherwise good level record. A bad record falls back as a whole and a bad
// member falls back alone, so level 9 stays while the coins become 0 instead of 250.
TEST_F(DataInGameTest, BadRecordOrFieldTakesFirstRunValuesAndLeavesTheRestIntact) {
    _DataTheme theme;
    theme.indexThemeBall = 3;
    theme.listThemeBallUsed = {0, 3};
    Store(Keys::KEY_SAVE_DATA_THEME, theme);
    platform::SaveFile(folder.path()).SetInt("numLevelStartCounter", 17);  // another service's key
    {
        platform::SaveFile raw(folder.path());
        // Written through SaveFile so that the file and its entries stay well formed, and only the
        // value inside is wrong.
        raw.SetJson(Keys::KYE_SAVE_DATA_POPUP_SETTINGS, "not a record");
        nlohmann::ordered_json level = platform::JsonWriter::ToJson(StoredProgress(9, 9));
        level["numCoin"] = "lots";
        level["_levelTut"] = 9;
        raw.SetJson(Keys::KEY_SAVE_DATA_LEVEL, level);
    }
    ReloadFromDisk();
    // Recording starts before the store is built, because the repairs are reported while it loads.
    platform::Log::StartRecording();

    _DataInGame data(initGame);

    const std::vector<std::string> logged = platform::Log::StopRecording();
    EXPECT_EQ(data.indexThemeBall(), 3);
    EXPECT_THAT(data.dataTheme().listThemeBallUsed, ElementsAre(0, 3));
    EXPECT_EQ(data.numCurrentLevel(), 9);
    EXPECT_EQ(data.numCoin(), 0);
    EXPECT_EQ(data.levelTut(), LevelTut::Begin);
    EXPECT_EQ(OnDisk<_DataPopupSettings>(Keys::KYE_SAVE_DATA_POPUP_SETTINGS), _DataPopupSettings{});
    // The repair rewrites the save file, which also holds keys of other services; those must come
    // through unchanged.
    EXPECT_EQ(platform::SaveFile(folder.path()).GetInt("numLevelStartCounter"), 17);
    // Each damaged part has to be named in at least one log line, so that a report from the field
    // tells which value was lost.
    for (const char* named : {"keyDataPopupSettings", "numCoin", "_levelTut"})
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                                [&](const std::string& line) { return line.find(named) != std::string::npos; }))
            << named;
}

TEST_F(DataInGameTest, RepairedThemeRecordIsStoredSoItsGettersReadTheRepair) {
    nlohmann::ordered_json theme = platform::JsonWriter::ToJson(_DataTheme{});
    theme["indexThemeBall"] = "seven";
    theme["indexThemeTube"] = 2;
    platform::SaveFile(folder.path()).SetJson(Keys::KEY_SAVE_DATA_THEME, theme);
    ReloadFromDisk();

    _DataInGame data(initGame);
    // Recording starts only after the load, which may report the repair. From here on the getters
    // must stay silent; one that read the damaged record again would log again.
    platform::Log::StartRecording();
    EXPECT_EQ(data.indexThemeBall(), 0);
    EXPECT_EQ(data.indexThemeTube(), 2);
    EXPECT_TRUE(platform::Log::StopRecording().empty());
    EXPECT_EQ(OnDisk<_DataTheme>(Keys::KEY_SAVE_DATA_THEME).indexThemeTube, 2);
}

TEST_F(DataInGameTest, StoredNumbersAreBroughtIntoTheRangeTheGameCanUse) {
    // The stored numbers are JSON values rather than 32-bit integers, so that 5'000'000'000 can be
    // written to the file as it is. The plain integers after them are the expected results.
    struct Case {
        const char* name;
        nlohmann::ordered_json numCurrentLevel, numMaxLevelReach, numCoin, numUndo;
        std::int32_t level, coins, undos;
        const char* logged;
    };
    // An oversized highest level also moves the current one: with 12 and 5'000'000'000 stored, the
    // highest is held at kLastLevel and play resumes there. An oversized current level is held at
    // kLastLevel too. Negative coins or undos become 0 and leave the other numbers alone.
    const Case cases[] = {
        {"caption of the last 32-bit level", 2147483647, 2147483647, 5, 1, _DataInGame::kLastLevel, 5, 1, "numMaxLevelReach"},
        {"level past 32 bits", 12, 5'000'000'000LL, 5, 1, _DataInGame::kLastLevel, 5, 1, "numMaxLevelReach"},
        {"current level past 32 bits", 5'000'000'000LL, 0, 5, 1, _DataInGame::kLastLevel, 5, 1, "numCurrentLevel"},
        {"negative coins", 8, 8, -40, 1, 8, 0, 1, "numCoin"},
        {"negative undos", 8, 8, 5, -3, 8, 5, 0, "numUndo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::ordered_json level = platform::JsonWriter::ToJson(StoredProgress(0, 0));
        level["numCurrentLevel"] = c.numCurrentLevel;
        level["numMaxLevelReach"] = c.numMaxLevelReach;
        level["numCoin"] = c.numCoin;
        level["numUndo"] = c.numUndo;
        platform::SaveFile(folder.path()).SetJson(Keys::KEY_SAVE_DATA_LEVEL, level);
        ReloadFromDisk();
        platform::Log::StartRecording();

        _DataInGame data(initGame);

        EXPECT_EQ(data.numCurrentLevel(), c.level);
        EXPECT_GE(data.numMaxLevelReach(), 0);
        EXPECT_LE(data.numMaxLevelReach(), _DataInGame::kLastLevel);
        EXPECT_EQ(data.numCoin(), c.coins);
        EXPECT_EQ(data.numUndo(), c.undos);
        // The log is searched while recording still runs; StopRecording ends it and only clears
        // the way for the next case.
        EXPECT_TRUE(platform::Log::RecordedContains(c.logged));
        platform::Log::StopRecording();
    }
}

// A stored bar past full is held at full, so the gift it has earned is still given.
TEST_F(DataInGameTest, StoredGiftBarIsHeldToItsRange) {
    struct Case {
        nlohmann::ordered_json text, fill;
        std::int32_t heldText;
        float heldFill;
    };
    // Text and fill are limited separately, 250 to 100 and 3.5 to 1.0, with negatives going to 0.
    // In the last case only the text is out of range, and the fill of 1.0 stays as it is.
    for (const Case& c : {Case{250, 3.5, 100, 1.0f}, Case{-7, -0.5, 0, 0.0f}, Case{INT32_MAX, 1.0, 100, 1.0f}}) {
        nlohmann::ordered_json level = platform::JsonWriter::ToJson(StoredProgress(8, 8));
        level["numTextProcessingBox"] = c.text;
        level["numFloatProcessingBox"] = c.fill;
        platform::SaveFile(folder.path()).SetJson(Keys::KEY_SAVE_DATA_LEVEL, level);
        ReloadFromDisk();
        platform::Log::StartRecording();

        _DataInGame data(initGame);

        EXPECT_EQ(data.numTextProcessingBox(), c.heldText) << c.text;
        EXPECT_EQ(data.numFloatProcessingBox(), c.heldFill) << c.fill;
        EXPECT_TRUE(platform::Log::RecordedContains("numTextProcessingBox")) << c.text;
        platform::Log::StopRecording();
    }
}

// A record the player data cannot take whole keeps every member that reads, and the file as it
// was is kept aside before the repair is written over it and over the backup.
TEST_F(DataInGameTest, DamagedRecordKeepsWhatReadsAndTheOriginalFileIsKeptAside) {
    nlohmann::ordered_json progress = platform::JsonWriter::ToJson(StoredProgress(57, 57));
    progress["numCoin"] = 1234;
    nlohmann::ordered_json theme = platform::JsonWriter::ToJson(_DataTheme{});
    theme["indexThemeBall"] = 3;
    theme["listThemeBallUsed"] = {0, 3, "x", 5};
    nlohmann::ordered_json badCoins = progress;
    badCoins["numCoin"] = "lots";
    // Builds one entry the way the save file stores it, a type tag beside the value, so that a
    // case can pair a sound value with the wrong tag.
    const auto entry = [](const char* type, const nlohmann::ordered_json& value) {
        return nlohmann::ordered_json{{"type", type}, {"value", value}};
    };
    // level, theme and settings are complete file entries; the numbers and the list after them are
    // what the store must hold once the damage is repaired. logged is a piece of the message that
    // has to name the damage.
    struct Case {
        const char* name;
        nlohmann::ordered_json level, theme;
        std::int32_t numLevel, coins;
        std::vector<std::int32_t> ballsOwned;
        const char* logged;
        nlohmann::ordered_json settings = nullptr;  // none stored when null
    };
    const nlohmann::ordered_json badSettings = {{"isSound", "loud"}, {"isVibrate", false}, {"isShowRate", true}};
    // A wrong tag alone loses nothing: progress tagged int still gives level 57 and 1234 coins. A
    // bad list element is dropped by itself, so {0, 3, "x", 5} becomes {0, 3, 5}. A value with no
    // readable members, such as the text "lots" for the progress or a bare list for the themes,
    // falls back to first-run values.
    const Case cases[] = {
        {"progress under a wrong type tag", entry("int", progress), entry("json", _DataTheme{}.listThemeBallUsed), 57,
         1234, _DataTheme{}.listThemeBallUsed, "holds int, not json"},
        {"themes under a wrong type tag", entry("json", progress), entry("text", theme), 57, 1234, {0, 3, 5},
         "holds text, not json"},
        {"progress refused as a whole", entry("json", "lots"), entry("json", theme), 0, 0, {0, 3, 5},
         "listThemeBallUsed[2]"},
        {"progress with a member of the wrong type", entry("json", badCoins), entry("json", theme), 57, 0, {0, 3, 5},
         "member numCoin"},
        {"settings with a member of the wrong type", entry("json", progress),
         entry("json", platform::JsonWriter::ToJson(_DataTheme{})), 57, 1234, _DataTheme{}.listThemeBallUsed,
         "member isSound", entry("json", badSettings)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty folder. Otherwise a backup or a numbered copy from the
        // case before could be picked up, and the checks on copies 1 and 2 would mean nothing.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        nlohmann::ordered_json file{{Keys::KEY_SAVE_DATA_LEVEL, c.level}, {Keys::KEY_SAVE_DATA_THEME, c.theme}};
        if (!c.settings.is_null()) file[Keys::KYE_SAVE_DATA_POPUP_SETTINGS] = c.settings;
        // The text is kept in a variable because the copy set aside is compared with it character
        // by character.
        const std::string original = file.dump();
        TempFolder::WriteText(savePath(), original);
        ReloadFromDisk();
        platform::Log::StartRecording();
        {
            _DataInGame data(initGame);
            EXPECT_EQ(data.numCurrentLevel(), c.numLevel);
            EXPECT_EQ(data.numCoin(), c.coins);
            EXPECT_EQ(data.dataTheme().listThemeBallUsed, c.ballsOwned);
        }
        EXPECT_TRUE(platform::Log::RecordedContains(c.logged));
        EXPECT_TRUE(platform::Log::RecordedContains("a copy is kept as"));
        platform::Log::StopRecording();
        EXPECT_EQ(TempFolder::ReadText(platform::AtomicFile::CorruptPath(savePath(), 1)), original);

        // The second start must find nothing left to repair: same values, no log lines and no
        // second copy.
        ReloadFromDisk();
        platform::Log::StartRecording();
        _DataInGame next(initGame);
        EXPECT_EQ(next.numCurrentLevel(), c.numLevel);
        EXPECT_EQ(next.numCoin(), c.coins);
        EXPECT_EQ(next.dataTheme().listThemeBallUsed, c.ballsOwned);
        EXPECT_TRUE(platform::Log::StopRecording().empty()) << "the repair was stored at the first start";
        EXPECT_FALSE(std::filesystem::exists(platform::AtomicFile::CorruptPath(savePath(), 2)));
    }
}

// Puts one bad entry beside good ones in hand-written file text. The progress and the unrelated
// numberShowRate must survive both the load and the next save.
TEST_F(DataInGameTest, ProgressSurvivesOneBadEntryElsewhereInTheSaveFile) {
    const std::string progress = platform::JsonWriter::ToJson(StoredProgress(57, 57)).dump();
    // The first entry has no type tag. The second holds bytes that are not valid UTF-8, as 0xC3
    // needs a continuation byte after it and 0x28 is none; it is an ordinary string literal
    // because a raw one would not turn the escapes into bytes.
    for (const std::string& badEntry : {std::string(R"("keyDataTheme":{"value":[0]})"),
                                       std::string("\"keyDataTheme\":{\"type\":\"json\",\"value\":\"\xC3\x28\"}")}) {
        SCOPED_TRACE(badEntry);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        TempFolder::WriteText(savePath(), R"({"keyDataLevel":{"type":"json","value":)" + progress +
                                              R"(},"numberShowRate":{"type":"int","value":2},)" + badEntry + "}");
        ReloadFromDisk();

        {
            _DataInGame data(initGame);
            EXPECT_EQ(data.numCurrentLevel(), 57);
            EXPECT_EQ(data.numCoin(), 250);
            EXPECT_EQ(data.dataTheme().listThemeBallUsed, _DataTheme{}.listThemeBallUsed);
            // Saving after the recovery shows that the file is usable again: the restart below
            // must read 1234 and not the 250 it began with.
            data.set_numCoin(1234);
        }
        ReloadFromDisk();
        _DataInGame next(initGame);
        EXPECT_EQ(next.numCurrentLevel(), 57);
        EXPECT_EQ(next.numCoin(), 1234);
        EXPECT_EQ(platform::SaveFile(folder.path()).GetInt("numberShowRate"), 2);
        EXPECT_TRUE(std::filesystem::exists(platform::AtomicFile::CorruptPath(savePath(), 1)));
    }
}
