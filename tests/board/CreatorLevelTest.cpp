/*
 * Writes small level packs to a temporary folder and checks which entry the level creator builds
 * for a given level number. The packs are marked so that the colours in a built level's first tube
 * reveal its pack and entry. The tests cover the walk through the packs, random replays past the
 * last one, unreadable packs, the tutorial templates, and when an old level gives way to a new
 * one. Replays depend on the shared random state, so tests that draw seed it first.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ui/Label.h"
#include "platform/save/TempFolder.h"
#include "tools/content/_LevelPackWriter.h"

namespace {
// Names one entry of one pack, both counted from 0. The defaulted comparison lets a whole result
// be checked at once.
struct PackEntry {
    int pack;
    int entry;
    bool operator==(const PackEntry&) const = default;
};

// Entry k of pack p: its first tube holds the colours p, k / 16 and k % 16, bottom first, so a
// built level tells which entry it came from; a tube per colour completes it to four balls, and
// an empty tube follows.
_ListDataLevel MarkedPack(int pack, int entries) {
    // The contents depend only on the pack and entry numbers, not on how many entries are asked
    // for. All three marks are used as colours, so pack and k / 16 have to stay below
    // kCountIdOfBall.
    _ListDataLevel levels;
    for (int k = 0; k < entries; ++k) {
        _DataJsonLevel level{4, {{{-80, 0}, {}}}};
        std::vector<int> counts(kCountIdOfBall);
        // Entry 37 of pack 1 gets the colours 1, 2 and 5. When marks coincide, the count rises
        // instead: entry 1 of pack 0 gets 0, 0 and 1, so colour 0 needs two more balls and colour
        // 1 needs three.
        for (int colour : {pack, k / 16, k % 16}) {
            level.dataTubeInLevels[0].dataBallInLevels.push_back({static_cast<_IdOfBall>(colour), 0});
            ++counts[colour];
        }
        // Colours without a mark get no tube, so the number of tubes varies: entry 0 of pack 0 has
        // three in total and entry 1 has four.
        for (int colour = 0; colour < kCountIdOfBall; ++colour)
            if (counts[colour] > 0)
                level.dataTubeInLevels.push_back(
                    {{0, 0}, std::vector<_DataBallInLevel>(4 - counts[colour], {static_cast<_IdOfBall>(colour), 0})});
        level.dataTubeInLevels.push_back({{80, 0}, {}});
        levels.data.push_back(level);
    }
    return levels;
}

// Packs of the given sizes in a folder, and a board scene whose pack list names them.
class CreatorLevelTest : public ::testing::Test {
protected:
    // Each size is used twice, for the entries written and for the length in the pack list, so
    // list and files agree. An empty vector gives a list without packs.
    void MakeScene(const std::vector<int>& sizes) {
        _FileLevel list;
        for (size_t p = 0; p < sizes.size(); ++p) {
            const std::string path = platform::Cat("Levels/pack", p, ".bytes");
            std::filesystem::create_directories(folder / "Levels");
            ASSERT_TRUE(_LevelPackWriter::WriteFile(folder.path() / path, MarkedPack(static_cast<int>(p), sizes[p])));
            list.pathFileLevel.push_back(path);
            list.listLengthFileLevel.push_back(sizes[p]);
        }
        scene = std::make_unique<BoardScene>();
        creator = scene->CreatorLevelFor(list, packs);
    }

    // The creator takes the number from the player data, so it is set there first. The result is
    // null when no level could be built.
    platform::GameObject* BuildLevel(int numLevel) {
        scene->dataInGame().set_numCurrentLevel(numLevel);
        return creator->CreateLevelInResource2();
    }

    // Reverses the marking of MarkedPack: the first ball is the pack, and the next two are the
    // digits of the entry in base 16. Colours 1, 3 and 1 mean pack 1, entry 3 * 16 + 1 = 49.
    static PackEntry EntryOf(const platform::GameObject& level) {
        const auto tubes = level.GetComponentsInChildren<_TubeFacade>();
        const auto& balls = tubes.at(0)->listBallCurrentTube();
        auto colour = [&](int i) { return static_cast<int>(balls.at(i)->IdBall()); };
        return {colour(0), colour(1) * 16 + colour(2)};
    }

    // The order of these members matters: packs is built from the folder's path, and the creator,
    // which uses the scene's services, is destroyed before the scene.
    TempFolder folder;
    platform::Resources packs{folder.path()};
    std::unique_ptr<BoardScene> scene;
    std::unique_ptr<_CreatorLevel> creator;
};
}  // namespace

TEST_F(CreatorLevelTest, LevelNumbersWalkThePacksInOrder) {
    MakeScene({50, 50});
    // Pack levels start at number 3, so the position is the number minus 3. Level 52 is position
    // 49, the last of pack 0; 53 is position 50, which is entry 0 of pack 1; 102 is position 99,
    // the final entry.
    const std::vector<std::pair<int, PackEntry>> cases = {{3, {0, 0}}, {4, {0, 1}}, {52, {0, 49}}, {53, {1, 0}}, {102, {1, 49}}};
    for (const auto& [numLevel, expected] : cases) {
        SCOPED_TRACE(numLevel);
        platform::GameObject* level = BuildLevel(numLevel);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(EntryOf(*level), expected);
        EXPECT_EQ(scene->playerState().numMaxBallInTube(), 4);
    }
}

TEST_F(CreatorLevelTest, PastTheLastPackASeededDrawReplaysALaterEntry) {
    MakeScene({50, 50});
    platform::Random::InitState(20240607);
    // Both packs together hold 100 entries, levels 3 to 102, so 103 is the first replay. Seeding
    // again before the second build has to give the same entry.
    const PackEntry first = EntryOf(*BuildLevel(103));
    platform::Random::InitState(20240607);
    EXPECT_EQ(EntryOf(*BuildLevel(103)), first);

    std::set<int> packsSeen;
    std::set<int> entriesSeen;
    for (int numLevel = 103; numLevel < 403; ++numLevel) {
        const PackEntry drawn = EntryOf(*BuildLevel(numLevel));
        packsSeen.insert(drawn.pack);
        entriesSeen.insert(drawn.entry);
        ASSERT_GE(drawn.entry, 10);
        ASSERT_LT(drawn.entry, 50);
    }
    EXPECT_EQ(packsSeen, (std::set<int>{0, 1}));
    // Replays skip the first ten entries of a pack, which leaves 10 to 49, or 40 different ones.
    // The seed fixes the sequence, so whether 300 draws reach all of them does not change from run
    // to run.
    EXPECT_EQ(entriesSeen.size(), 40u);
}

TEST_F(CreatorLevelTest, ReplaysDrawOnlyAmongPacksOfMoreThanTenEntries) {
    // The 43 entries cover levels 3 to 45, so 46 is the first replay. The pack of exactly ten
    // tests the limit: without its first ten entries nothing would be left to draw.
    MakeScene({10, 30, 3});
    platform::Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        const PackEntry drawn = EntryOf(*BuildLevel(46 + i));
        ASSERT_EQ(drawn.pack, 1);
        ASSERT_GE(drawn.entry, 10);
    }
}

TEST_F(CreatorLevelTest, WithOnlySmallPacksAReplayIsAnyEntryOfAnyPack) {
    // Ten entries cover levels 3 to 12, so 13 is the first replay. No pack has more than ten
    // entries, so the skipping is dropped and all ten turn up.
    MakeScene({4, 6});
    platform::Random::InitState(11);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 300; ++i) {
        const PackEntry drawn = EntryOf(*BuildLevel(13 + i));
        seen.insert({drawn.pack, drawn.entry});
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(CreatorLevelTest, AFailedBuildIsLoggedAndLeavesTheLevelOnScreen) {
    MakeScene({50, 50});
    platform::GameObject* shown = BuildLevel(5);
    ASSERT_NE(shown, nullptr);
    const auto tubesShown = shown->GetComponentsInChildren<_TubeFacade>();

    // The files are spoilt after level 5 was built from pack 0, so the failure of level 7 also
    // shows that a pack read earlier is not played from memory.
    std::filesystem::remove(folder / "Levels/pack1.bytes");
    std::filesystem::resize_file(folder / "Levels/pack0.bytes", 40);
    struct Case {
        const char* what;
        int numLevel;
    };
    // Level 60 is position 57, entry 7 of the removed pack 1, and level 7 is entry 4 of the
    // shortened pack 0. Numbers below 3 belong to no pack.
    for (const Case& c : {Case{"an unreadable pack", 60}, Case{"a damaged pack", 7}, Case{"a tutorial number", 1},
                          Case{"a negative number", -4}}) {
        SCOPED_TRACE(c.what);
        platform::Log::StartRecording();
        EXPECT_EQ(BuildLevel(c.numLevel), nullptr);
        const auto lines = platform::Log::StopRecording();
        ASSERT_FALSE(lines.empty());
        // Only the last line is compared, since lines giving the cause may come before it.
        EXPECT_NE(lines.back().find(platform::Cat("level ", c.numLevel, " is not built")), std::string::npos) << lines.back();
        scene->harness.StepFrame();
        EXPECT_FALSE(shown->IsDestroyPending());
        EXPECT_EQ(shown->GetComponentsInChildren<_TubeFacade>(), tubesShown);
    }
    // No pack can be read: the screen says so until a level is built again.
    const platform::GameObject* notice = scene->scene().Find(_CreatorLevel::kNoLevelNoticeName);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<platform::Label>()->text(), _CreatorLevel::kNoLevelNoticeText);
    // Restoring pack 1 alone is enough for level 60, although pack 0 is still damaged.
    ASSERT_TRUE(_LevelPackWriter::WriteFile(folder / "Levels/pack1.bytes", MarkedPack(1, 50)));
    EXPECT_NE(BuildLevel(60), nullptr);
    // The notice is looked up after a frame, by which time its removal has taken effect.
    scene->harness.StepFrame();
    EXPECT_EQ(scene->scene().Find(_CreatorLevel::kNoLevelNoticeName), nullptr);
}

TEST_F(CreatorLevelTest, AnUnreadablePackIsReplacedByAReplayFromAPackThatReads) {
    MakeScene({50, 50, 50});
    std::filesystem::resize_file(folder / "Levels/pack1.bytes", 40);
    std::filesystem::remove(folder / "Levels/pack2.bytes");
    platform::Random::InitState(5);
    // With 150 entries the packs cover levels 3 to 152. Level 60 falls in the shortened pack 1 and
    // 120 in the removed pack 2, while 153 and 400 lie past the end and are draws. All four must
    // end in pack 0, at entry 10 or later.
    for (int numLevel : {60, 120, 153, 400}) {
        SCOPED_TRACE(numLevel);
        platform::Log::StartRecording();
        platform::GameObject* level = BuildLevel(numLevel);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(EntryOf(*level).pack, 0);
        EXPECT_GE(EntryOf(*level).entry, 10);
        EXPECT_TRUE(platform::Log::RecordedContains(platform::Cat("level ", numLevel, ": level pack ")));
        EXPECT_TRUE(platform::Log::RecordedContains(" cannot be read"));
        EXPECT_TRUE(platform::Log::RecordedContains(platform::Cat(" of level pack 0 is played in place of entry ")));
        platform::Log::StopRecording();
    }
    EXPECT_EQ(scene->scene().Find(_CreatorLevel::kNoLevelNoticeName), nullptr);
}

// The tutorial level stays until the pack level after it exists, whether or not that build works.
TEST(CreatorLevelNextLevelTest, MovingOnFromTheTutorialKeepsItOnScreenUntilThePackLevelExists) {
    // Starting at 2 puts the fixture in the tutorial, the last number before the packs begin.
    BoardScene scene(2);
    scene.harness.StepFrames(3);
    const auto levels = scene.scene().FindObjectsOfType<_Level>();
    ASSERT_EQ(levels.size(), 1u);
    // A handle turns false once its object is destroyed, so it can be tested after frames in which
    // a plain pointer might have become invalid.
    const platform::Handle<platform::GameObject> tutorial(&levels[0]->gameObject());
    TempFolder noPacks;
    const std::filesystem::path packRoot = platform::Resources::Default().root();
    // Pointing the default resources at an empty folder makes the pack level fail to build. The
    // root is shared by the whole process, so it is put back before the first ASSERT that could
    // end the test early.
    platform::Resources::Default().SetRoot(noPacks.path());
    scene.dataInGame().set_numCurrentLevel(3);
    platform::Log::StartRecording();
    scene.playerState().ActionNextLevel();
    scene.harness.StepFrames(2);
    platform::Log::StopRecording();
    platform::Resources::Default().SetRoot(packRoot);
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->IsDestroyPending());
    EXPECT_NE(scene.scene().Find(_CreatorLevel::kNoLevelNoticeName), nullptr);

    // The level number is still 3, so this repeats the same step with readable packs; now the
    // tutorial goes and a single level remains.
    scene.playerState().ActionNextLevel();
    scene.harness.StepFrames(2);
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(scene.scene().FindObjectsOfType<_Level>().size(), 1u);
}

TEST_F(CreatorLevelTest, WithNoPackAReplayFailsLikeAnUnreadablePack) {
    // With no entries at all, level 3 is already past the end, so the creator tries a replay and
    // finds nothing to draw from.
    MakeScene({});
    platform::Log::StartRecording();
    EXPECT_EQ(BuildLevel(3), nullptr);
    EXPECT_TRUE(platform::Log::RecordedContains("holds no pack"));
    platform::Log::StopRecording();
}

TEST_F(CreatorLevelTest, ANewPackLevelReplacesTheOldRootAndTheTutorialLevel) {
    MakeScene({50, 50});
    scene->dataInGame().set_numCurrentLevel(2);
    platform::GameObject* tutorial = creator->CreateLevelTutorial();
    ASSERT_NE(tutorial, nullptr);
    platform::GameObject* first = BuildLevel(3);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(tutorial->IsDestroyPending());
    EXPECT_FALSE(first->IsDestroyPending());
    platform::GameObject* second = BuildLevel(4);
    EXPECT_TRUE(first->IsDestroyPending());
    // The handles are taken while the replaced levels are only marked for destruction; the frames
    // that follow remove them and also let the new level's controller collect its tubes.
    const platform::Handle<platform::GameObject> tutorialHandle(tutorial), firstHandle(first), secondHandle(second);
    scene->harness.StepFrames(3);
    EXPECT_FALSE(tutorialHandle);
    EXPECT_FALSE(firstHandle);
    ASSERT_TRUE(secondHandle);
    // Level 4 is entry 1 of pack 0. A two-entry pack contains the same entry 1, so it serves as
    // the expected value: four tubes.
    EXPECT_EQ(BoardScene::Tubes(*second).size(), MarkedPack(0, 2).data[1].dataTubeInLevels.size());
}

TEST_F(CreatorLevelTest, TutorialNumbersLoadTheirTemplatesWithCapacityFour) {
    EXPECT_EQ(_CreatorLevel::PathLevelTutorial(0), "Tutorial/Level_Tutorial");
    EXPECT_EQ(_CreatorLevel::PathLevelTutorial(1), "Tutorial/Level_0");
    EXPECT_EQ(_CreatorLevel::PathLevelTutorial(2), "Tutorial/Level_1");
    MakeScene({50});
    const std::vector<size_t> tubeCounts = {2, 3, 5};
    platform::GameObject* previous = nullptr;
    for (int numLevel = 0; numLevel < 3; ++numLevel) {
        SCOPED_TRACE(numLevel);
        // Clearing the capacity each time proves that the 4 comes from this build and not from the
        // one before.
        scene->playerState().set_numMaxBallInTube(0);
        scene->dataInGame().set_numCurrentLevel(numLevel);
        platform::GameObject* level = creator->CreateLevelTutorial();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(scene->playerState().numMaxBallInTube(), 4);
        EXPECT_EQ(level->GetComponentsInChildren<_TubeFacade>().size(), tubeCounts[numLevel]);
        // No frame runs inside the loop, so the replaced level is marked but still exists and its
        // pointer can be read.
        if (previous) {
            EXPECT_TRUE(previous->IsDestroyPending());
        }
        previous = level;
    }
    // Number 3 maps to Level_2, for which there is no template. The build returns null and the
    // last tutorial level stays.
    scene->dataInGame().set_numCurrentLevel(3);
    platform::Log::StartRecording();
    EXPECT_EQ(creator->CreateLevelTutorial(), nullptr);
    EXPECT_TRUE(platform::Log::RecordedContains("no template at Tutorial/Level_2"));
    platform::Log::StopRecording();
    EXPECT_FALSE(previous->IsDestroyPending());
}
