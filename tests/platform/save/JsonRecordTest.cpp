/*
 * Checks that records which list their members in a Fields template survive a trip through JSON
 * text. The writer and the reader both work through that one template, so each member is named
 * once and nested records and lists follow from it. Two ways of reading are held apart: the
 * lenient one keeps a record's own value where a member is missing or wrong and logs the wrong
 * ones, the strict one stops at the first failure and leaves the target as it was. The log
 * recorder is shared by the whole program, so a test starts it just before the read it watches and
 * stops it right after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/save/JsonReader.h"
#include "platform/save/JsonWriter.h"

using namespace platform;
using Json = nlohmann::ordered_json;
using Kind = JsonReader::Error::Kind;

namespace {

// Stored in eight bits, which is why the strict cases below refuse 256 and -1 as a colour. It is
// written as its number, so Last becomes 15.
enum class Colour : std::uint8_t { First = 0, Last = 15 };

struct Point {
    float x = 0;
    float y = 0;
    // The order of the Field calls is the order of the members in the written text, so swapping
    // two of them changes the text the first test expects.
    template <class V>
    void Fields(V& v) {
        v.Field("x", x);
        v.Field("y", y);
    }
};

struct Ball {
    Colour colour = Colour::First;
    int index = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("colour", colour);
        v.Field("index", index);
    }
};

struct Tube {
    Point pos;
    std::vector<Ball> balls;
    template <class V>
    void Fields(V& v) {
        v.Field("pos", pos);
        v.Field("balls", balls);
    }
};

struct Pack {
    std::vector<Tube> tubes;
    template <class V>
    void Fields(V& v) {
        v.Field("tubes", tubes);
    }
};

// A saved record with first-run values.
struct Progress {
    bool isTutorial = true;
    int level = 3;
    float fill = 0.5f;
    std::string name = "first";
    std::vector<int> owned = {0, 1};
    template <class V>
    void Fields(V& v) {
        v.Field("isTutorial", isTutorial);
        v.Field("level", level);
        v.Field("fill", fill);
        v.Field("name", name);
        v.Field("owned", owned);
    }
};

// Returns a record that starts from the first-run values and is overwritten by whatever the text
// holds. The lenient read must report success even when members are wrong; the last argument is
// the label its log lines carry.
Progress ReadProgress(const char* text) {
    Progress progress;
    EXPECT_TRUE(JsonReader::ReadLenient(Json::parse(text), progress, "save \"keyProgress\""));
    return progress;
}

}  // namespace

TEST(JsonRecordTest, WritesMembersInDeclarationOrderAndReadsThemBack) {
    Pack pack;
    // Whole floats keep a decimal point in the text (-80 is written as -80.0), and the second tube
    // shows that an empty list is written as [] and not left out.
    pack.tubes = {{{-80, 150}, {{Colour::Last, 0}, {Colour::First, 1}}}, {{40, 0}, {}}};
    const std::string text = JsonWriter::ToText(pack);
    EXPECT_EQ(text,
              R"({"tubes":[{"pos":{"x":-80.0,"y":150.0},"balls":[{"colour":15,"index":0},{"colour":0,"index":1}]},)"
              R"({"pos":{"x":40.0,"y":0.0},"balls":[]}]})");

    Pack back;
    ASSERT_EQ(JsonReader::ParseStrict(text, back), std::nullopt);
    // The records have no equality operator, so the copy is compared through its text.
    EXPECT_EQ(JsonWriter::ToText(back), text);

    Progress progress;
    progress.level = 12;
    EXPECT_EQ(JsonWriter::ToJson(progress).dump(),
              R"({"isTutorial":true,"level":12,"fill":0.5,"name":"first","owned":[0,1]})");
}

TEST(JsonRecordTest, LenientReadKeepsFirstRunValuesForMissingAndWrongMembers) {
    Log::StartRecording();
    Progress missing = ReadProgress(R"({"level":7})");
    EXPECT_EQ(missing.level, 7);
    EXPECT_TRUE(missing.isTutorial);
    EXPECT_EQ(missing.owned, (std::vector<int>{0, 1}));
    // A missing member is normal for a lenient read and leaves no line in the log.
    EXPECT_TRUE(Log::StopRecording().empty());

    Log::StartRecording();
    // Four values are wrong: a number for a bool, a string for an int, a number for a string and a
    // string inside the int list. The unknown member is passed over without a line, which gives
    // the four lines counted below.
    Progress wrong = ReadProgress(
        R"({"isTutorial":1,"level":"9","fill":0.25,"name":5,"owned":[4,"x"],"unknown":true})");
    std::vector<std::string> lines = Log::StopRecording();
    EXPECT_TRUE(wrong.isTutorial);
    EXPECT_EQ(wrong.level, 3);
    EXPECT_FLOAT_EQ(wrong.fill, 0.25f);
    EXPECT_EQ(wrong.name, "first");
    EXPECT_EQ(wrong.owned, (std::vector<int>{4}));  // the elements that read
    // Stops the test here if the count differs, since lines[3] would otherwise be read past the
    // end. The lines follow declaration order, so isTutorial comes first and the list element
    // last.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("save \"keyProgress\": member isTutorial"), std::string::npos);
    EXPECT_NE(lines[3].find("owned[1]"), std::string::npos);

    Progress untouched;
    // With an array at the root there are no members to look up, so the read returns false and the
    // record keeps its values.
    EXPECT_FALSE(JsonReader::ReadLenient(Json::parse("[1]"), untouched, "save"));
    EXPECT_EQ(untouched.level, 3);
}

TEST(JsonRecordTest, StrictReadNamesTheFirstFailingMemberAndChangesNothing) {
    struct Case {
        const char* text;
        Kind kind;
        // Path from the root to the failing member, with list positions in brackets; empty when
        // the text or its root is what failed.
        const char* member;
    };
    // The numeric rows are well-formed JSON that does not fit the member: 2.5 is not whole,
    // 4294967296 is 2 to the power 32 and would wrap to 0 in a 32-bit int, and 1e300 is beyond the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"tubes":[)", Kind::NotJson, ""},
        {R"([])", Kind::WrongType, ""},
        {R"({})", Kind::MissingMember, "tubes"},
        {R"({"tubes":{}})", Kind::WrongType, "tubes"},
        {R"({"tubes":[{"pos":{"x":1,"y":2}}]})", Kind::MissingMember, "tubes[0].balls"},
        {R"({"tubes":[{"pos":{"x":1},"balls":[]}]})", Kind::MissingMember, "tubes[0].pos.y"},
        {R"({"tubes":[{"pos":{"x":"1","y":2},"balls":[]}]})", Kind::WrongType, "tubes[0].pos.x"},
        {R"({"tubes":[{"pos":{"x":1,"y":2},"balls":[{"colour":256,"index":0}]}]})", Kind::WrongType,
         "tubes[0].balls[0].colour"},
        {R"({"tubes":[{"pos":{"x":1,"y":2},"balls":[{"colour":-1,"index":0}]}]})", Kind::WrongType,
         "tubes[0].balls[0].colour"},
        {R"({"tubes":[{"pos":{"x":1,"y":2},"balls":[{"colour":1,"index":2.5}]}]})", Kind::WrongType,
         "tubes[0].balls[0].index"},
        {R"({"tubes":[{"pos":{"x":1,"y":2},"balls":[{"colour":1,"index":4294967296}]}]})", Kind::WrongType,
         "tubes[0].balls[0].index"},
        {R"({"tubes":[{"pos":{"x":1,"y":1e300},"balls":[]}]})", Kind::WrongType, "tubes[0].pos.y"},
    };
    for (const Case& c : cases) {
        Pack pack;
        // Starts with two tubes, a count that no text in the table holds, so a read that replaced
        // the list before failing would show up in the size check.
        pack.tubes.resize(2);
        std::optional<JsonReader::Error> error = JsonReader::ParseStrict(c.text, pack);
        ASSERT_TRUE(error.has_value()) << c.text;
        EXPECT_EQ(error->kind, c.kind) << c.text << ": " << error->Message();
        EXPECT_EQ(error->member, c.member) << c.text;
        EXPECT_EQ(pack.tubes.size(), 2u) << c.text;
    }
}
