/*
 * Checks how designer data is read from JSON into the camera units, the coin effect and the
 * sounds. Tests write a file into a temporary folder, record the log around Load, and then compare
 * both the values and the logged lines. A value that can't be used costs one line and leaves the
 * other members readable. The shipped camera and coin files must load without a line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/save/TempFolder.h"
#include "presentation/_DataPosEffectCoin.h"
#include "presentation/_DataSoundInGame.h"
#include "presentation/_DataUnitResizeCam.h"

namespace {

class PresentationDesignerDataTest : public ::testing::Test {
protected:
    // Returns the full path, which tests pass to Load and can look for in the logged line.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder / name;
        TempFolder::WriteText(file, text);
        return file;
    }
    // The recorder is reached through static calls, so a recording left on by a test that ended
    // early would last into the next one.
    void TearDown() override { platform::Log::StopRecording(); }

    TempFolder folder;
};

TEST_F(PresentationDesignerDataTest, TheShippedAssetsLoadCleanly) {
    platform::Log::StartRecording();
    const _DataUnitResizeCam units = _DataUnitResizeCam::Load(_DataUnitResizeCam::AssetPath());
    const _DataPosEffectCoin coins = _DataPosEffectCoin::Load(_DataPosEffectCoin::AssetPath());
    // StopRecording both ends the recording and hands back its lines, so one call is enough to
    // show that neither load complained.
    EXPECT_TRUE(platform::Log::StopRecording().empty());
    // With equal or swapped bounds no tube count could lie between them.
    EXPECT_LT(units.numTubeUnitDefautl, units.numTubeUnit1);
    // Spare points are allowed, but too few would leave a coin without one of its own.
    EXPECT_GE(coins.posEffectCoins.size(), static_cast<size_t>(coins.numEffectCoin));
    EXPECT_LT(coins.durationMoveFly, 0.5f);  // the coins have settled before the first one leaves
}

TEST_F(PresentationDesignerDataTest, AnUnusableValueKeepsItsDefaultWithALineNamingFileAndMember) {
    struct Case {
        const char* text;
        const char* member;
    };
    // Each case spoils one member: the first leaves it out, the second and fourth make it
    // negative, and the third writes text where a number belongs.
    const Case cases[] = {
        {R"({"unit1": 1.2, "numTubeUnitDefautl": 10, "numTubeUnit1": 14})", "unitDefault"},
        {R"({"unitDefault": 0.9, "unit1": -1, "numTubeUnitDefautl": 10, "numTubeUnit1": 14})", "unit1"},
        {R"({"unitDefault": 0.9, "unit1": 1.2, "numTubeUnitDefautl": "ten", "numTubeUnit1": 14})", "numTubeUnitDefautl"},
        {R"({"unitDefault": 0.9, "unit1": 1.2, "numTubeUnitDefautl": 10, "numTubeUnit1": -4})", "numTubeUnit1"},
    };
    // The expected fallbacks come from a default-made object, so the test still holds when the
    // defaults are changed.
    const _DataUnitResizeCam defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const std::filesystem::path file = Write("DataUnitResizeCam.json", c.text);
        platform::Log::StartRecording();
        const _DataUnitResizeCam units = _DataUnitResizeCam::Load(file);
        const auto lines = platform::Log::StopRecording();
        // This has to be an ASSERT, because the next checks index the first line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.member), std::string::npos) << lines[0];
        // The bad member is back at its default; the others were read.
        const std::string member = c.member;
        EXPECT_EQ(units.unitDefault, member == "unitDefault" ? defaults.unitDefault : 0.9f);
        EXPECT_EQ(units.unit1, member == "unit1" ? defaults.unit1 : 1.2f);
        EXPECT_EQ(units.numTubeUnitDefautl, member == "numTubeUnitDefautl" ? defaults.numTubeUnitDefautl : 10);
        EXPECT_EQ(units.numTubeUnit1, member == "numTubeUnit1" ? defaults.numTubeUnit1 : 14);
    }
}

TEST_F(PresentationDesignerDataTest, CoinEffectReadsItsPointsAndRefusesBadCountsAndDurations) {
    // The count of -1 and the duration of 99 are both refused, one line each. As 99 is positive,
    // it shows that durations have an upper limit too. The points and the 0.25 must still come
    // through.
    const std::filesystem::path file = Write("DataPosEffectCoin.json", R"({"numEffectCoin": -1,
        "posEffectCoins": [{"x": 1.5, "y": -2}, {"x": 3, "y": 4}], "durationMoveFly": 99, "durationMoveToEnd": 0.25})");
    platform::Log::StartRecording();
    const _DataPosEffectCoin coins = _DataPosEffectCoin::Load(file);
    const auto lines = platform::Log::StopRecording();
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(coins.numEffectCoin, _DataPosEffectCoin{}.numEffectCoin);
    EXPECT_EQ(coins.durationMoveFly, _DataPosEffectCoin{}.durationMoveFly);
    EXPECT_EQ(coins.durationMoveToEnd, 0.25f);
    // Ends the test on a wrong count, before the first point is read.
    ASSERT_EQ(coins.posEffectCoins.size(), 2u);
    EXPECT_EQ(coins.posEffectCoins[0], platform::Vec2(1.5f, -2));
}

TEST_F(PresentationDesignerDataTest, SoundPathsBecomeClipsOnlyWhenTheyNameAResourceFile) {
    std::filesystem::create_directories(folder / "Resources/Sounds");
    // The files hold four letters and no sound data, so making a clip doesn't depend on playable
    // content.
    TempFolder::WriteText(folder / "Resources/Sounds/Drop.wav", "RIFF");
    // This file does exist, one level above the resource folder, so its refusal can't be put down
    // to a missing file.
    TempFolder::WriteText(folder / "outside.wav", "RIFF");
    const platform::Resources resources(folder / "Resources");
    // Two members share one path and both get a clip. The last sound, openRewardGift, is left out
    // to cover a missing member.
    const std::filesystem::path file = Write("DataSoundInGame.json", R"({
        "choosingBall": "Sounds/Drop.wav", "dropBall": "Sounds/Drop.wav", "tubeBall": "Sounds/Missing.wav",
        "completeLevel": "../outside.wav", "processingBox": "", "effectCoin": 7})");

    platform::Log::StartRecording();
    const _DataSoundInGame sounds = _DataSoundInGame::Load(file, resources);
    const auto lines = platform::Log::StopRecording();

    // Checked first because the next lines look inside the clip. Its name is the file name without
    // folder and extension, while its path stays relative to the resource folder.
    ASSERT_TRUE(sounds.dropBall);
    EXPECT_EQ(sounds.dropBall->name, "Drop");
    EXPECT_EQ(sounds.dropBall->path, "Sounds/Drop.wav");
    EXPECT_TRUE(sounds.choosingBall);
    EXPECT_FALSE(sounds.tubeBall);
    EXPECT_FALSE(sounds.completeLevel);
    EXPECT_FALSE(sounds.processingBox);  // left empty on purpose: silent, no complaint
    EXPECT_FALSE(sounds.effectCoin);
    EXPECT_FALSE(sounds.openRewardGift);
    // Missing file, unsafe path, wrong type and missing member, one line each.
    EXPECT_EQ(lines.size(), 4u);
    // Four lines could still name one member twice, so each of the four names is searched for on
    // its own.
    for (const char* member : {"tubeBall", "completeLevel", "effectCoin", "openRewardGift"}) {
        bool named = false;
        for (const std::string& line : lines) named = named || line.find(member) != std::string::npos;
        EXPECT_TRUE(named) << member;
    }
}

}  // namespace
