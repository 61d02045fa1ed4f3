#include <gtest/gtest.h>

#include "board/_LevelPackJson.h"

namespace {
// One level of capacity 4: a tube with Ball16 at (-80, 150) and an empty tube.
const char* kSmallPack =
    R"({"data":[{"numMaxBallInTube":4,"dataTubeInLevels":[)"
    R"({"posTube":{"x":-80.0,"y":150.0},"dataBallInLevels":[{"idOfBall":15,"indexInListBallInLevel":0}]},)"
    R"({"posTube":{"x":80.0,"y":150.0},"dataBallInLevels":[]}]}]})";

_ListDataLevel SmallPack() {
    _DataJsonLevel level;
    level.numMaxBallInTube = 4;
    level.dataTubeInLevels = {{{-80, 150}, {{_IdOfBall::Ball16, 0}}}, {{80, 150}, {}}};
    return {{level}};
}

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
    EXPECT_TRUE(parsed->data[0].dataTubeInLevels[1].dataBallInLevels.empty());
}

TEST(LevelPackJsonTest, RejectsPacksThatAreNotValidNamingTheEntry) {
    struct Case {
        std::string from, to, error;
    };
    const std::string ball0 = "data[0].dataTubeInLevels[0].dataBallInLevels[0]";
    const Case cases[] = {
        {"\"idOfBall\":15", "\"idOfBall\":16", ball0 + ".idOfBall 16 is not a colour (0 to 15)"},
        {"\"idOfBall\":15", "\"idOfBall\":-1", "member " + ball0 + ".idOfBall has the wrong type"},
        {"\"numMaxBallInTube\":4", "\"numMaxBallInTube\":2", "data[0].numMaxBallInTube 2 is not a capacity of 3 to 6"},
        {"\"numMaxBallInTube\":4", "\"numMaxBallInTube\":7", "data[0].numMaxBallInTube 7 is not a capacity of 3 to 6"},
        {"\"dataBallInLevels\":[]", R"("dataBallInLevels":[{"idOfBall":1,"indexInListBallInLevel":1},)"
                                    R"({"idOfBall":1,"indexInListBallInLevel":2},{"idOfBall":1,"indexInListBallInLevel":3},)"
                                    R"({"idOfBall":1,"indexInListBallInLevel":4},{"idOfBall":1,"indexInListBallInLevel":5}])",
         "data[0].dataTubeInLevels[1] holds 5 balls, over the capacity 4"},
        {"\"dataTubeInLevels\":[{", "\"dataTubeInLevels\":[],\"x\":[{", "data[0].dataTubeInLevels holds no tube"},
        {"\"numMaxBallInTube\":4", "\"numMaxBallInTube\":4.5", "member data[0].numMaxBallInTube has the wrong type"},
        {"\"numMaxBallInTube\":4", "\"numMaxBallInTube\":\"4\"", "member data[0].numMaxBallInTube has the wrong type"},
        {",\"indexInListBallInLevel\":0", "", "missing member " + ball0 + ".indexInListBallInLevel"},
        {"\"y\":150.0", "\"y\":null", "member data[0].dataTubeInLevels[0].posTube.y has the wrong type"},
        {"\"dataBallInLevels\":[]", "\"dataBallInLevels\":{}", "member data[0].dataTubeInLevels[1].dataBallInLevels has the wrong type"},
        {"{\"data\":", "{\"levels\":", "missing member data"},
        {"]}]}", "]}]", "not JSON text"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(_LevelPackJson::Parse(Replace(kSmallPack, c.from, c.to), error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}
