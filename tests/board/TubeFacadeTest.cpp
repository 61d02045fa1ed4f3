/*
 * Taps tubes on a small board and compares what changes within the tap with what follows once time
 * is stepped. A table of tap scripts feeds one parameterised test, which checks ball lists, lifted
 * ball, undo depth and win checks straight after the taps, then sounds and drawn positions once
 * the balls have settled. The tests after it take one behaviour each, such as the delayed effect
 * of a completed tube, the slots, hiding and reset. They all work on the fixture's board and
 * clock, so the board is built before the first tap and the time stepped between checks matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

// Rows are filled by position, so a field added or moved here has to be added or moved in the
// table too.
struct TapCase {
    const char* name;
    // One string per tube and one letter per ball, the top ball last: a tap on "AB" lifts the B.
    std::vector<std::string> board;
    // Digits tap that tube; 'u' marks the UI as in use from then on.
    const char* script;
    // Tubes joined by '|', without the lifted ball: lifting from "AB" on a board of four leaves
    // "A|||".
    const char* lists;
    // Colour and tube of the lifted ball, as in "B@0", or "-" when no ball is lifted.
    const char* lifted;
    // A record is expected for a ball that lands in another tube; lifting, dropping back and a
    // refused tap leave the depth at 0.
    size_t undoDepth;
    // Every lift plays one, and a refused tap one more for the ball that goes back.
    int choosingSounds;
    int winChecks;
    // Once every ball has settled.
    int dropSounds;
    int tubeFullSounds;
};

// In "refused onto another colour" the first tap lifts B from tube 0 and the second meets A on
// tube 1: B goes home and A is lifted instead, which gives "AB|||", "A@1" and three choosing
// sounds. A full tube refuses even a matching ball this way, whereas a complete tube or the UI in
// use leaves the lifted ball in the air.
const TapCase kTapCases[] = {
    {"lift", {"AB", "", "", ""}, "0", "A|||", "B@0", 0, 1, 0, 0, 0},
    {"drop back", {"AB", "", "", ""}, "00", "AB|||", "-", 0, 1, 0, 1, 0},
    {"move to an empty tube", {"AB", "", "", ""}, "01", "A|B||", "-", 1, 1, 0, 1, 0},
    {"move onto the same colour", {"AB", "B", "", ""}, "01", "A|BB||", "-", 1, 1, 0, 1, 0},
    {"two moves, two records", {"AB", "", "", ""}, "0102", "|B|A|", "-", 2, 2, 0, 2, 0},
    {"refused onto another colour", {"AB", "A", "", ""}, "01", "AB|||", "A@1", 0, 3, 0, 1, 0},
    {"refused onto a full tube", {"B", "AAAB", "", ""}, "01", "B|AAA||", "B@1", 0, 3, 0, 1, 0},
    {"a full tube of mixed colours gives its top", {"ABAB", "", "", ""}, "0", "ABA|||", "B@0", 0, 1, 0, 0, 0},
    {"an empty tube with nothing lifted", {"A", "", "", ""}, "1", "A|||", "-", 0, 0, 0, 0, 0},
    {"a complete tube ignores taps", {"AAAA", "B", "", ""}, "0", "AAAA|B||", "-", 0, 0, 0, 0, 0},
    {"a complete tube keeps a lifted ball lifted", {"AAAA", "B", "", ""}, "10", "AAAA|||", "B@1", 0, 1, 0, 0, 0},
    {"the UI in use ignores taps", {"AB", "", "", ""}, "u0", "AB|||", "-", 0, 0, 0, 0, 0},
    {"the UI in use keeps a lifted ball lifted", {"AB", "", "", ""}, "0u1", "A|||", "B@0", 0, 1, 0, 0, 0},
    {"the move that completes a tube", {"AAA", "A", "", ""}, "10", "AAAA|||", "-", 1, 1, 1, 1, 1},
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TapCase; without it a failing row is printed as raw bytes.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class BoardTapRules : public BoardFixture, public ::testing::WithParamInterface<TapCase> {};

}  // namespace

TEST_P(BoardTapRules, ChangeListsSelectionUndoAndSoundsAtOnceAndBallsCatchUp) {
    const TapCase& c = GetParam();
    int winChecks = 0;
    playerState->set_actionCheckCompleteLevel([&] { ++winChecks; });
    BuildBoard(c.board);
    harness.StepFrame();

    for (const char* step = c.script; *step; ++step) {
        if (*step == 'u')
            playerState->set_isClickUiInGame(true);
        else
            Tap(*step - '0');
    }
    // Checked before any time is stepped after the taps, so a list that changed only when its ball
    // landed would fail here.
    EXPECT_EQ(Lists(), c.lists);
    EXPECT_EQ(Lifted(), c.lifted);
    EXPECT_EQ(undo->numStepUndo(), c.undoDepth);
    EXPECT_EQ(Played("choosingBall"), c.choosingSounds);
    EXPECT_EQ(winChecks, c.winChecks);

    Settle();
    // The sound of a completed tube comes 0.2 s after the completing tap, so the count is read
    // only after a further wait.
    harness.StepSeconds(0.3);
    EXPECT_EQ(Played("dropBall"), c.dropSounds);
    EXPECT_EQ(Played("tubeBall"), c.tubeFullSounds);
    // Compared a second time because the landing of the balls must not change the lists.
    EXPECT_EQ(Lists(), c.lists);
    ExpectBallsDrawnWhereTheyBelong();
}

INSTANTIATE_TEST_SUITE_P(Script, BoardTapRules, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique: "drop back" becomes "dropback", and
                             // two rows differing only in spaces or punctuation would clash.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

namespace {
class BoardTube : public BoardFixture {};
}  // namespace

TEST_F(BoardTube, CompletingATubeAsksForTheWinAtOnceAndShowsTheEffectSoundAndVibration0_2sLater) {
    int winChecks = 0;
    playerState->set_actionCheckCompleteLevel([&] { ++winChecks; });
    BuildBoard({"AAA", "A", "", ""});
    harness.StepFrame();
    Tap(1);
    Tap(0);
    EXPECT_EQ(winChecks, 1);

    // The two steps fall on either side of the 0.2 s delay: nothing yet at 0.15 s, sound,
    // vibration and effect at 0.25 s.
    harness.StepSeconds(0.15);
    EXPECT_EQ(Played("tubeBall"), 0);
    EXPECT_TRUE(effectTube->listEffectTubeFull().empty());
    harness.StepSeconds(0.1);
    EXPECT_EQ(Played("tubeBall"), 1);
    EXPECT_EQ(services.vibration.vibrations, std::vector<int>{100});
    ASSERT_EQ(effectTube->listEffectTubeFull().size(), 1u);
    const platform::ParticleSystem* effect = effectTube->listEffectTubeFull()[0].get();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_NEAR(effect->transform().position().x, kTubeX[0], 1e-5);
    EXPECT_NEAR(effect->transform().position().y, HeadY() - tubeParam.deltaEffectTubeComplete, 1e-5);
    EXPECT_NEAR(effect->transform().localScale().x, 1.3f, 1e-6);
}

TEST_F(BoardTube, WithSoundAndVibrationOffATubeFullPlaysNeither) {
    dataInGame->set_isSound(false);
    dataInGame->set_isVirbate(false);
    BuildBoard({"AAA", "A", "", ""});
    Tap(1);
    Tap(0);
    Settle();
    harness.StepSeconds(0.3);
    // No sound at all is allowed, so this covers the lift and the landing as well as the completed
    // tube.
    EXPECT_TRUE(services.audio.plays().empty());
    EXPECT_TRUE(services.vibration.vibrations.empty());
}

TEST_F(BoardTube, ATapOnTheColliderReachesItsTube) {
    BuildBoard({"AB", "", "", ""});
    harness.StepFrame();
    harness.TapWorld({kTubeX[0], 0, 0});
    EXPECT_EQ(Lifted(), "B@0");
    // Half a unit above the first tap's height still hits the collider, so the tap need not be at
    // the tube's centre.
    harness.TapWorld({kTubeX[2], 0.5f, 0});
    EXPECT_EQ(Lists(), "A||B|");
}

TEST_F(BoardTube, StateFollowsTheLevelsCapacityNotTheSlotCount) {
    struct Case {
        const char* balls;
        int capacity;
        _StateChooseTube state;
    };
    const Case cases[] = {
        {"", 4, _StateChooseTube::CantChoose},   {"AAA", 4, _StateChooseTube::Choose},
        {"AAAB", 4, _StateChooseTube::Choose},   {"AAAA", 4, _StateChooseTube::Complete},
        {"AAA", 3, _StateChooseTube::Complete},  {"CCCCC", 5, _StateChooseTube::Complete},
    };
    for (const Case& c : cases) {
        BuildBoard({c.balls}, 4);
        // The board is built alike for each case and only this value differs: three A balls can
        // still be chosen at capacity 4 but are complete at 3.
        playerState->set_numMaxBallInTube(c.capacity);
        EXPECT_EQ(tubes[0]->GetStateTube(), c.state) << c.balls << " at capacity " << c.capacity;
    }
}

TEST_F(BoardTube, SlotsExistFromTheStartAndTheNextSlotNeverReadsPastThem) {
    BuildBoard({"AAAA"});
    const float spacing = tubeParam.deltaRadiusBall;
    ASSERT_EQ(tubes[0]->listPosBall().size(), 4u);
    // With four balls there is no fifth slot to read, so the position is worked out as one spacing
    // above the top slot.
    EXPECT_NEAR(tubes[0]->GetPosBallLast().y, tubes[0]->listPosBall()[3].y + spacing, 1e-5);

    platform::GameObject* added = container.InstantiatePrefab(GameTemplate(_BoardTemplates::kPathTube), root.get());
    auto* tube = added->GetComponent<_TubeFacade>();
    // Setting the maximum is enough to create the slots; with no ball inside, the next position is
    // the lowest slot.
    tube->set_maxNumBallInTube(4);
    ASSERT_EQ(tube->listPosBall().size(), 4u);
    EXPECT_EQ(tube->GetPosBallLast(), tube->listPosBall()[0]);

    // A tube no level has sized yet keeps the template's starting body height.
    const float bottomY = tubeData.posBottomTube * tubeData.heightBodyTube;
    // With no slots even the first position cannot be read from the list, so it is derived from
    // the bottom of the body.
    tube->set_maxNumBallInTube(0);
    EXPECT_NEAR(tube->GetPosBallLast().y, bottomY + tubeParam.distanceBetweenTwoBall * spacing, 1e-5);
}

TEST_F(BoardTube, HidingATubeHidesItsBallsAndTheBallLiftedFromIt) {
    BuildBoard({"AB", "C", "", ""});
    // The lift takes B out of the tube's list, so hiding only the listed balls would leave B on
    // screen.
    Tap(0);
    tubes[0]->DisableTubeAndBall();
    EXPECT_FALSE(tubes[0]->gameObject().activeSelf());
    EXPECT_FALSE(balls[0]->gameObject().activeSelf());
    EXPECT_FALSE(balls[1]->gameObject().activeSelf());
    EXPECT_TRUE(balls[2]->gameObject().activeSelf());
}

TEST_F(BoardTube, ResetPutsTheGivenBallsBackOnTheirSlots) {
    BuildBoard({"AB", "", "", ""});
    Tap(0);
    Tap(1);
    // The balls are given bottom first. No time is stepped since the move, so the reset also has
    // to end the flight of B and place it at once.
    tubes[0]->SetPosBallInListBallWhenResetLevel({balls[0], balls[1]});
    // The move put B in this tube's list, so it is reset as well, to empty.
    tubes[1]->SetPosBallInListBallWhenResetLevel({});
    EXPECT_EQ(Lists(), "AB|||");
    EXPECT_FALSE(balls[1]->IsMoving());
    ExpectBallsDrawnWhereTheyBelong();
}
