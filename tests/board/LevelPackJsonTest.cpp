/*
 * Checks the level pack reader and writer against exact text, parsed values and whole error
 * messages. One small valid pack exists twice, as text and as a built value, and the first test
 * ties the two together. Rejected packs are mostly made by replacing a single fragment of that
 * text, so the expected message can name the entry that was touched. The layout limit cases start
 * from the built value instead and pass through Write before Parse.
 */
#include <gtest/gtest.h>

#include "board/_LevelPackJson.h"

namespace {
// One level of capacity 3: a tube with three Ball16 at (-80, 150) and an empty tube.
const std::string kBalls = R"([{"idOfBall":15,"indexInListBallInLevel":0},{"idOfBall":15,"indexInListBallInLevel":1},)"
                           R"({"idOfBall":15,"indexInListBallInLevel":2}])";
// Compared character for character with the writer's output, so member order, the missing spaces
// and the ".0" on whole coordinates all matter. It must stay below kBalls: strings at namespace
// scope are initialised in order of definition, and this one copies kBalls.
const std::string kSmallPack = R"({"data":[{"numMaxBallInTube":3,"dataTubeInLevels":[)"
                               R"({"posTube":{"x":-80.0,"y":150.0},"dataBallInLevels":)" + kBalls + "},"
                               R"({"posTube":{"x":80.0,"y":150.0},"dataBallInLevels":[]}]}]})";

// The same pack as kSmallPack; change both together. Ball16 is written as idOfBall 15.
_ListDataLevel SmallPack() {
    _DataJsonLevel level;
    level.numMaxBallInTube = 3;
    level.dataTubeInLevels = {{{-80, 150}, {{_IdOfBall::Ball16, 0}, {_IdOfBall::Ball16, 1}, {_IdOfBall::Ball16, 2}}},
                              {{80, 150}, {}}};
    return {{level}};
}

// Changes the first occurrence only: replacing "idOfBall":15 alters ball 0 and leaves balls 1 and
// 2, which is why those cases expect the path in ball0. A fragment that is not found fails the
// test instead of silently parsing the unchanged pack.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
}  // namespace

TEST(LevelPackJsonTest, WritesEveryMemberInOrderAndReadsItBack) {
    EXPECT_EQ(_LevelPackJson::Write(SmallPack()), kSmallPack);
    std::string error;
    const auto parsed = _LevelPackJson::Parse(kSmallPack, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(*parsed, SmallPack());
    // A tube without balls has to survive as an entry of its own, since it is a place to pour
    // into.
    EXPECT_TRUE(parsed->data[0].dataTubeInLevels[1].dataBallInLevels.empty());
}

TEST(LevelPackJsonTest, RejectsPacksThatAreNotValidNamingTheEntry) {
    // An empty error marks a pack that must be accepted; any other text is the complete expected
    // message.
    struct Case {
        std::string from, to, error;
    };
    const std::string ball0 = "data[0].dataTubeInLevels[0].dataBallInLevels[0]";
    // Some packs break two rules, and the message fixes which is reported. Five balls of colour 1
    // are no multiple of 3 either, yet the overfull tube is named. Turning the third ball into
    // colour 3 leaves two of colour 15 and one of colour 3, and colour 3 is named. Integers must
    // be plain digits: 3.5 and 3e0 count as a wrong type, as does -1, while 16 is a readable
    // number out of range.
    const Case cases[] = {
        {"\"idOfBall\":15", "\"idOfBall\":16", ball0 + ".idOfBall 16 is not a colour (0 to 15)"},
        {"\"idOfBall\":15", "\"idOfBall\":-1", "member " + ball0 + ".idOfBall has the wrong type"},
        {"\"numMaxBallInTube\":3", "\"numMaxBallInTube\":2", "data[0].numMaxBallInTube 2 is not a capacity of 3 to 6"},
        {"\"numMaxBallInTube\":3", "\"numMaxBallInTube\":7", "data[0].numMaxBallInTube 7 is not a capacity of 3 to 6"},
        {"\"dataBallInLevels\":[]", R"("dataBallInLevels":[{"idOfBall":1,"indexInListBallInLevel":1},)"
                                    R"({"idOfBall":1,"indexInListBallInLevel":2},{"idOfBall":1,"indexInListBallInLevel":3},)"
                                    R"({"idOfBall":1,"indexInListBallInLevel":4},{"idOfBall":1,"indexInListBallInLevel":5}])",
         "data[0].dataTubeInLevels[1] holds 5 balls, over the capacity 3"},
        {"\"dataTubeInLevels\":[{", "\"dataTubeInLevels\":[],\"x\":[{", "data[0].dataTubeInLevels holds no tube"},
        {"\"numMaxBallInTube\":3", "\"numMaxBallInTube\":3.5", "member data[0].numMaxBallInTube has the wrong type"},
        {"\"numMaxBallInTube\":3", "\"numMaxBallInTube\":\"3\"", "member data[0].numMaxBallInTube has the wrong type"},
        {"\"numMaxBallInTube\":3", "\"numMaxBallInTube\":3e0", "member data[0].numMaxBallInTube has the wrong type"},
        {"\"numMaxBallInTube\":3", "\"numMaxBallInTube\":99999999999", "member data[0].numMaxBallInTube has the wrong type"},
        {"\"idOfBall\":15,\"indexInListBallInLevel\":2", "\"idOfBall\":3,\"indexInListBallInLevel\":2",
         "data[0] cannot be won: colour 3 has 1 balls, not a multiple of the capacity 3"},
        {kBalls, "[]", "data[0] holds no ball"},
        {",\"indexInListBallInLevel\":0", "", "missing member " + ball0 + ".indexInListBallInLevel"},
        {"\"y\":150.0", "\"y\":null", "member data[0].dataTubeInLevels[0].posTube.y has the wrong type"},
        {"\"dataBallInLevels\":[]", "\"dataBallInLevels\":{}", "member data[0].dataTubeInLevels[1].dataBallInLevels has the wrong type"},
        {"{\"data\":", "{\"levels\":", "missing member data"},
        {"]}]}", "]}]", "not JSON text"},
        {"\"x\":80.0", "\"x\":080", "not JSON text"},
        {"\"x\":80.0", "\"x\":1e999", "not JSON text"},
        {"{\"data\":", "{\"data\":[],\"data\":", ""},  // the last of a member counts
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(_LevelPackJson::Parse(Replace(kSmallPack, c.from, c.to), error).has_value(), c.error.empty())
            << c.error;
        // For the accepted case this also demands that no message is left behind.
        EXPECT_EQ(error, c.error);
    }
}

TEST(LevelPackJsonTest, MembersOfNoRecordArePassedOverUpToTheDepthLimit) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The raw string hands the escapes to the parser undecoded, so skipping an unknown member
    // still has to cope with surrogate pairs and escaped quotes. The 60 arrays sit inside the
    // outer object, 61 levels in all, which is under the limit of 64.
    const std::string extra = R"({"note":"\u00e9\ud83d\ude00 \"q\"","deep":)" + nested(60) + ",\"data\":";
    std::string error;
    EXPECT_EQ(_LevelPackJson::Parse(Replace(kSmallPack, "{\"data\":", extra), error), SmallPack()) << error;
    // Far past the limit, the parser has to return an error; recursing 100000 levels deep could
    // exhaust the stack.
    EXPECT_EQ(_LevelPackJson::Parse(Replace(kSmallPack, "{\"data\":", "{\"deep\":" + nested(100000) + ",\"data\":"), error),
              std::nullopt);
    EXPECT_EQ(error, "unreadable: nested deeper than the limit of 64 levels");
}

// Short tubes take three rows of eight, tall ones two rows of six, the extra tube included.
TEST(LevelPackJsonTest, ALevelWithMoreTubesThanTheLayoutPlacesIsRefused) {
    struct Case {
        int capacity;
        size_t tubes;
        const char* error;
    };
    // Three rows of eight give 24 places, less one for the extra tube, so 23 pass and 24 fail. Two
    // rows of six give 12, so 11 pass and 12 fail.
    const Case cases[] = {
        {3, 23, ""},
        {3, 24, "data[0].dataTubeInLevels holds 24 tubes of 3 balls, more than the layout places with the extra tube (23)"},
        {5, 11, ""},
        {5, 12, "data[0].dataTubeInLevels holds 12 tubes of 5 balls, more than the layout places with the extra tube (11)"},
    };
    for (const Case& c : cases) {
        _ListDataLevel pack = SmallPack();
        pack.data[0].numMaxBallInTube = c.capacity;
        // Filling both tubes keeps the colour count a multiple of the capacity, 6 balls for 3 and
        // 10 for 5, so only the tube count can cause a refusal.
        for (auto& tube : pack.data[0].dataTubeInLevels) tube.dataBallInLevels.resize(c.capacity, {_IdOfBall::Ball16, 0});
        // Runs after the fill so that the added tubes stay empty and the ball count does not
        // change.
        pack.data[0].dataTubeInLevels.resize(c.tubes);
        std::string error;
        EXPECT_EQ(_LevelPackJson::Parse(_LevelPackJson::Write(pack), error).has_value(), std::string(c.error).empty())
            << error;
        EXPECT_EQ(error, c.error);
    }
}
