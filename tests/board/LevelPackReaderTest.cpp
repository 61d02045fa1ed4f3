/*
 * Builds a tiny two-level pack, stores it in an encrypted container and checks that the reader
 * gives back equal data or a fitting error. The tests go inwards layer by layer: whole files and
 * resources first, then damaged container bytes, then the plain JSON document inside the
 * container. That document is an object whose member named by the key holds the pack as an escaped
 * string, so a failure can come from the encryption, the outer document or the pack text. Failures
 * show up as an empty result plus a logged line, which the tests capture by recording the log
 * around the read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/_LevelPackJson.h"
#include "board/_LevelPackParser.h"
#include "board/_LevelPackReader.h"
#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"
#include "tools/content/_LevelPackWriter.h"

namespace {
// Sixteen characters, used in two roles: as the password of the container and as the name of the
// member that holds the pack text.
constexpr std::string_view kKey = "QwertyuiopAsdfgh";
// Sixteen bytes, one AES block. A fixed value makes the container bytes the same on each run, so
// flipping a given byte does the same damage every time.
constexpr platform::AesContainer::Iv kIv = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};

// Two levels: the first with four Ball16 at (-80, 150) beside an empty tube, the second with
// three Ball3.
_ListDataLevel SamplePack() {
    // The values are picked so that text edits in the failure table hit one spot. Ball16 is
    // written as 15 and Ball3 as 2, and the capacities 4 and 3 differ, so searching for capacity 3
    // finds the second level.
    _DataJsonLevel first;
    first.numMaxBallInTube = 4;
    first.dataTubeInLevels = {{{-80, 150}, std::vector<_DataBallInLevel>(4, {_IdOfBall::Ball16, 0})}, {{80, 150}, {}}};
    _DataJsonLevel second;
    second.numMaxBallInTube = 3;
    second.dataTubeInLevels = {{{0, 0}, {{_IdOfBall::Ball3, 0}, {_IdOfBall::Ball3, 1}, {_IdOfBall::Ball3, 2}}}};
    return {{first, second}};
}

// Key and password are separate here so that a test can make one wrong and keep the other right. A
// wrong key still decrypts but finds no such member, while a wrong password fails at opening.
std::vector<std::uint8_t> Container(const std::string& text, std::string_view key, std::string_view password) {
    return platform::AesContainer::Write(key, text, password, kIv);
}

// Reads bytes expecting a failure; returns the one log line it wrote.
std::string FailureLine(const std::vector<std::uint8_t>& bytes) {
    // Recording has to start before the read and stop before the expectations, so that only lines
    // from this one read are counted.
    platform::Log::StartRecording();
    const auto read = _LevelPackReader::ReadBytes(bytes, "Levels/sample.bytes", kKey);
    const std::vector<std::string> lines = platform::Log::StopRecording();
    EXPECT_FALSE(read.has_value());
    EXPECT_EQ(lines.size(), 1u);
    // EXPECT does not stop the function, so an empty recording must be handled here, or lines[0]
    // would read past the end.
    return lines.empty() ? std::string() : lines[0];
}
}  // namespace

TEST(LevelPackReaderTest, PackRoundTripThroughFileAndResources) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Levels");
    ASSERT_TRUE(_LevelPackWriter::WriteFile(folder / "Levels/sample.bytes", SamplePack(), kKey));

    const auto fromFile = _LevelPackReader::ReadFile(folder / "Levels/sample.bytes", kKey);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(*fromFile, SamplePack());
    // Equality alone would not show that the fields hold the intended values, so a position, a
    // colour and the empty tube are checked one by one.
    const _DataTubeInLevel& tube = fromFile->data[0].dataTubeInLevels[0];
    EXPECT_EQ(tube.posTube, platform::Vec2(-80, 150));
    EXPECT_EQ(tube.dataBallInLevels[0].idOfBall, _IdOfBall::Ball16);
    EXPECT_TRUE(fromFile->data[0].dataTubeInLevels[1].dataBallInLevels.empty());

    const platform::Resources resources(folder.path());
    EXPECT_EQ(_LevelPackReader::ReadResource("Levels/sample.bytes", resources, kKey), SamplePack());
    // The list pairs file names with expected level counts. Index 0 picks the sample, whose listed
    // count of 2 matches its two levels.
    EXPECT_EQ(_LevelPackReader::ReadListed({{"Levels/sample.bytes"}, {2}}, 0, resources, kKey), SamplePack());
}

TEST(LevelPackReaderTest, ListedPackMustHoldTheListedCount) {
    TempFolder folder;
    ASSERT_TRUE(_LevelPackWriter::WriteFile(folder / "p.bytes", SamplePack(), kKey));
    const platform::Resources resources(folder.path());
    // One recording spans all four reads, because RecordedContains is asked while it is still
    // running. StopRecording therefore comes last.
    platform::Log::StartRecording();
    EXPECT_FALSE(_LevelPackReader::ReadListed({{"p.bytes"}, {3}}, 0, resources, kKey));
    // The list has a single name, so index 1 is just past its end and no file name can be given in
    // the message.
    EXPECT_FALSE(_LevelPackReader::ReadListed({{"p.bytes"}, {2}}, 1, resources, kKey));
    EXPECT_FALSE(_LevelPackReader::ReadResource("missing.bytes", resources, kKey));
    EXPECT_FALSE(_LevelPackReader::ReadResource("../p.bytes", resources, kKey));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack p.bytes: holds 2 entries but the pack list says 3"));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack 1 is not in the pack list"));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack missing.bytes: cannot be read"));
    EXPECT_TRUE(platform::Log::RecordedContains("level pack ../p.bytes: cannot be read"));
    platform::Log::StopRecording();
}

TEST(LevelPackReaderTest, FailureTableNamesThePackAndNeverTheKey) {
    const std::string text = _LevelPackJson::Write(SamplePack());
    const std::vector<std::uint8_t> good = Container(text, kKey, kKey);
    // Edits the plain text and encrypts it again, so the container opens normally and the fault is
    // met in the pack itself. Only the first match is replaced. If the text is not found, replace
    // throws std::out_of_range, so a case cannot run on an unchanged pack.
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string bad = text;
        bad.replace(bad.find(from), from.size(), to);
        return Container(bad, kKey, kKey);
    };
    std::vector<std::uint8_t> flipped = good;
    // The last byte belongs to the final cipher block.
    flipped[flipped.size() - 1] ^= 0x20;
    std::vector<std::uint8_t> flippedMiddle = good;
    flippedMiddle[good.size() / 2] ^= 0x01;
    // The container starts with its IV, so index 0 is an IV byte.
    std::vector<std::uint8_t> flippedIv = good;  // the IV salts the key too
    flippedIv[0] ^= 0x01;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string fragment;
    };
    // Cutting to 20 bytes leaves 4 after the 16-byte IV, less than a block, while dropping 5 from
    // the end leaves a broken last block. For the flipped middle byte only the pack name is
    // required, not which check notices. In the over capacity case one ball becomes four and the
    // two after it stay, so 4 + 2 = 6 balls meet a capacity of 3.
    const Case cases[] = {
        {"another key", Container(text, "AnotherKeyAbcdef", kKey), "(missing key)"},
        {"another password", Container(text, kKey, "AnotherKeyAbcdef"), "cannot be opened"},
        {"truncated to less than a block", {good.begin(), good.begin() + 20}, "(too short)"},
        {"truncated inside a block", {good.begin(), good.end() - 5}, "(bad length)"},
        {"a flipped byte", flipped, "cannot be opened"},
        {"a flipped IV byte", flippedIv, "cannot be opened"},
        {"a flipped byte in the middle", flippedMiddle, "level pack"},
        {"colour 16", changed("\"idOfBall\":15", "\"idOfBall\":16"),
         "data[0].dataTubeInLevels[0].dataBallInLevels[0].idOfBall 16 is not a colour (0 to 15)"},
        {"capacity 0", changed("\"numMaxBallInTube\":3", "\"numMaxBallInTube\":0"),
         "data[1].numMaxBallInTube 0 is not a capacity of 3 to 6"},
        {"over capacity", changed("{\"idOfBall\":2,\"indexInListBallInLevel\":0}",
                                  "{\"idOfBall\":2,\"indexInListBallInLevel\":0},{\"idOfBall\":2,\"indexInListBallInLevel\":1},"
                                  "{\"idOfBall\":2,\"indexInListBallInLevel\":2},{\"idOfBall\":2,\"indexInListBallInLevel\":3}"),
         "data[1].dataTubeInLevels[0] holds 6 balls, over the capacity 3"},
        {"not a pack", Container("{\"levels\":[]}", kKey, kKey), "missing member data"},
    };
    // Each line must name the pack, give the reason and leave out the key. The table index is not
    // visible in a failure, so the case name is added to the message.
    for (const Case& c : cases) {
        const std::string line = FailureLine(c.bytes);
        EXPECT_NE(line.find("level pack Levels/sample.bytes: "), std::string::npos) << c.what << ": " << line;
        EXPECT_NE(line.find(c.fragment), std::string::npos) << c.what << ": " << line;
        EXPECT_EQ(line.find(kKey), std::string::npos) << c.what << ": the key is logged";
    }
}

// The pack is read from inside the container's string, its escapes decoded as they come.
TEST(LevelPackReaderTest, DocumentTableReadsThePackFromItsEscapedText) {
    const std::string text = _LevelPackJson::Write(SamplePack());
    // Dumping a string value adds the outer quotes and escapes the inner ones, which is the form
    // the pack has as a member value.
    const std::string escaped = nlohmann::json(text).dump();  // "{\"data\":...}"
    const std::string key(kKey);
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    std::string spelledOut = escaped;  // every quote inside as \u0022
    // Each two-character escape becomes six characters. The search resumes at the replacement,
    // which contains no backslash followed by a quote, so it moves on and ends.
    for (std::size_t at = 0; (at = spelledOut.find("\\\"", at)) != std::string::npos;) spelledOut.replace(at, 2, "\\u0022");
    // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte. The bad text sits in
    // another member, which shows that the whole document is checked and not just the pack.
    std::string badUtf8 = "{" + quoted(key) + ":" + escaped + ",\"n\":\"\xC3\x28\"}";

    struct Case {
        const char* what;
        std::string document;
        std::string error;  // empty: the sample pack is read
    };
    // The substr calls cut off the closing or the opening quote so that text can be added inside
    // the string. With " x" added the outer document is still valid JSON, so the error is about
    // the pack text instead of the document.
    const Case cases[] = {
        {"the written form", "{" + quoted(key) + ":" + escaped + "}", ""},
        {"indented text", "{" + quoted(key) + ":" + nlohmann::json(_LevelPackJson::Write(SamplePack(), 2)).dump() + "}", ""},
        {"quotes as \\u escapes", "{" + quoted(key) + ":" + spelledOut + "}", ""},
        {"other members around it", R"( {"a":{"b":[1,"\"}"]},)" + quoted(key) + ":" + escaped + R"(,"z":null} )", ""},
        {"another key", "{\"AnotherKeyAbcdef\":" + escaped + "}", "(missing key)"},
        {"not a text", "{" + quoted(key) + ":[" + escaped + "]}", "(wrong type)"},
        {"the key twice", "{" + quoted(key) + ":" + escaped + "," + quoted(key) + ":" + escaped + "}", "(not our document)"},
        {"not an object", "[" + escaped + "]", "(not our document)"},
        {"trailing bytes", "{" + quoted(key) + ":" + escaped + "}x", "(not our document)"},
        {"unterminated text", "{" + quoted(key) + ":" + escaped.substr(0, escaped.size() - 1), "(not our document)"},
        {"a lone surrogate", "{" + quoted(key) + ":\"\\ud800" + escaped.substr(1) + "}", "(not our document)"},
        {"bad UTF-8 elsewhere", badUtf8, "(not our document)"},
        {"text after the pack", "{" + quoted(key) + ":" + escaped.substr(0, escaped.size() - 1) + " x\"}", "not JSON text"},
        {"a missing member", "{" + quoted(key) + ":" + quoted("{\\\"levels\\\":[]}") + "}", "missing member data"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<_ListDataLevel> read = _LevelPackParser::ReadDocument(c.document, key, error);
        if (c.error.empty()) {
            EXPECT_EQ(read, SamplePack()) << c.what << ": " << error;
        } else {
            EXPECT_FALSE(read) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST(LevelPackReaderTest, APackOverTheSizeLimitIsUnreadable) {
    // The limit is 16777216 bytes, and 16 more make 16777232, still a whole number of 16-byte
    // blocks. The length is therefore well formed and only the size is left to refuse.
    const std::vector<std::uint8_t> huge(_LevelPackParser::kMaxBytes + 16);
    EXPECT_EQ(FailureLine(huge), "[error] level pack Levels/sample.bytes: unreadable: 16777232 bytes, over the limit of 16777216 bytes");
}
