/*
 * Follows levels through the tool and the game's own reader and builder, and compares what comes
 * out with what went in. One test starts from random designs and packs them; the other two start
 * from entry 12 of a shipped pack and rebuild it as a design. Tubes and balls are matched by
 * index, so their order has to survive the trip as well as their values.
 */
#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "board/_LevelPackReader.h"
#include "tools/level/LevelToolFixture.h"

namespace {
using LevelPackRoundTripTest = LevelToolFixture;

// Keeps the order of the design's ball list, so comparing it with Built also catches balls that
// changed places within a tube.
std::vector<_IdOfBall> Designed(const _DesignTube& tube) {
    std::vector<_IdOfBall> colours;
    for (const _DesignBall& ball : tube.parentListBall.balls) colours.push_back(ball.IdBall);
    return colours;
}

std::vector<_IdOfBall> Built(const _TubeFacade& tube) {
    std::vector<_IdOfBall> colours;
    for (const auto& ball : tube.listBallCurrentTube()) colours.push_back(ball->IdBall());
    return colours;
}
}  // namespace

// Random levels go through accept, collect and pack; the game's own pack list and reader find
// the pack, and the game's level building makes of each entry the tubes and balls designed.
TEST_F(LevelPackRoundTripTest, PackedRandomLevelsAreBuiltByTheGameAsDesigned) {
    // The settings are colours, empty tubes and balls per tube, so {2, 1, 4} gives 2 + 1 = 3
    // tubes. The four designs cover each capacity from 3 to 6.
    const std::vector<_LevelTool::RandomSettings> designs = {{2, 1, 4}, {4, 2, 5}, {5, 2, 3}, {3, 2, 6}};
    for (const auto& settings : designs) {
        ASSERT_TRUE(tool.Random(settings));
        // Each design is accepted before the next is made, and with no number given it takes the
        // next template, so template k belongs to designs[k].
        ASSERT_TRUE(tool.Accept(std::nullopt, false));
    }
    ASSERT_TRUE(tool.Collect(std::nullopt, std::nullopt));
    ASSERT_TRUE(tool.Pack("made-1", false));

    const std::optional<_FileLevel> fileLevel = _FileLevel::Load(FileLevelPath());
    ASSERT_TRUE(fileLevel);
    // A new pack is added at the end of the list, after the shipped ones copied by the fixture.
    const int pack = fileLevel->PackCount() - 1;
    EXPECT_EQ(fileLevel->pathFileLevel[pack], "FileMapUpdate/levelmade-1.bytes");
    EXPECT_EQ(fileLevel->listLengthFileLevel[pack], static_cast<int>(designs.size()));
    const auto read = _LevelPackReader::ReadListed(*fileLevel, pack, platform::Resources(assets / "Resources"));
    ASSERT_TRUE(read);

    BoardScene board;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        SCOPED_TRACE(k);
        const _DesignLevel designed = *folder.ReadTemplate(_DesignFolder::kLevels, static_cast<int>(k));
        EXPECT_EQ(read->data[k].numMaxBallInTube, *designs[k].numMaxBallInATube);
        // Each entry gets its own root, so the search below finds this level's tubes and not those
        // built in earlier rounds.
        platform::GameObject* root = board.scene().CreateObject("Level");
        _CreateLevelFromJson& builder = board.createLevelFromJson();
        builder.InitList();
        builder.SetLevel(root);
        builder.CreateLevel(read->data[k]);
        const auto tubes = root->GetComponentsInChildren<_TubeFacade>();
        // Must stop the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(tubes.size(), designed.tubes.size());
        for (std::size_t t = 0; t < tubes.size(); ++t) {
            EXPECT_EQ(Built(*tubes[t]), Designed(designed.tubes[t]));
            EXPECT_NEAR(tubes[t]->transform().position().x, designed.tubes[t].position.x, 0.01f);
            EXPECT_NEAR(tubes[t]->transform().position().y, designed.tubes[t].position.y, 0.01f);
        }
    }
}

// A shipped level built into the scene converts back to the very entry it came from.
TEST_F(LevelPackRoundTripTest, RebuiltShippedLevelConvertsBackToItsPackEntry) {
    const char* shipped = "Levels/level0_99.bytes";
    // The fixture's asset folder holds a copied pack list but no shipped packs, so the tool is
    // replaced by one with the default game paths. The design folder stays the temporary one,
    // where Scene() reads the result.
    tool = _LevelTool(folder, _LevelTool::GamePaths());
    ASSERT_TRUE(tool.Rebuild(shipped, 12));
    _DesignScene scene = Scene();
    ASSERT_EQ(scene.levels.size(), 1u);
    EXPECT_EQ(scene.levels[0].name, "Level");

    const auto pack = _LevelPackReader::ReadResource(shipped);
    ASSERT_TRUE(pack);
    _ToolConvertLevelToJson converter(scene);
    EXPECT_EQ(converter.GetDataListTube(scene.levels[0]), pack->data[12]);

    // An entry past the pack's end builds nothing and leaves the scene file as it was.
    EXPECT_FALSE(tool.Rebuild(shipped, static_cast<int>(pack->data.size())));
    // Valid entries end at data.size() - 1, so the refused call asked for the first index past
    // them.
    EXPECT_EQ(Scene(), scene);
}

// A rebuilt entry's balls stand in the slots the game's tubes give them when the game builds
// the same entry.
TEST_F(LevelPackRoundTripTest, RebuiltBallsStandWhereTheGamePutsThem) {
    const char* shipped = "Levels/level0_99.bytes";
    tool = _LevelTool(folder, _LevelTool::GamePaths());
    ASSERT_TRUE(tool.Rebuild(shipped, 12));
    // Copied by value, since the scene returned by Scene() is a temporary that is gone after this
    // statement.
    const _DesignLevel rebuilt = Scene().levels.at(0);
    const auto pack = _LevelPackReader::ReadResource(shipped);
    ASSERT_TRUE(pack);

    BoardScene board;
    platform::GameObject* root = board.scene().CreateObject("Level");
    _CreateLevelFromJson& builder = board.createLevelFromJson();
    builder.InitList();
    builder.SetLevel(root);
    builder.CreateLevel(pack->data[12]);
    const auto tubes = root->GetComponentsInChildren<_TubeFacade>();
    ASSERT_EQ(tubes.size(), rebuilt.tubes.size());
    for (std::size_t t = 0; t < tubes.size(); ++t) {
        const auto& built = tubes[t]->listBallCurrentTube();
        const auto& balls = rebuilt.tubes[t].parentListBall.balls;
        ASSERT_EQ(built.size(), balls.size()) << "tube " << t;
        for (std::size_t b = 0; b < balls.size(); ++b) {
            // The game's side is the ball's world position, so the design must store world
            // coordinates too, not offsets from the tube.
            const platform::Vec3 game = built[b]->transform().position();
            EXPECT_NEAR(balls[b].position.x, game.x, 1e-3f) << "tube " << t << " ball " << b;
            EXPECT_NEAR(balls[b].position.y, game.y, 1e-3f) << "tube " << t << " ball " << b;
        }
    }
}
