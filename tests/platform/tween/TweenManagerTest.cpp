/*
 * Drives tweens through whole frames and checks the values they write, when they complete, and
 * what their handles do afterwards. A test starts tweens on the fixture's object, advances time
 * with Run or Engine::Step, then compares positions, callback counts and ActiveCount. Half-way
 * values are compared within a tolerance, while end values are mostly compared exactly, because a
 * finished tween must land on its target. Later tests cover ownership, exceptions thrown from user
 * code, and handles that outlive their engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTestFixture.h"

using namespace platform;

namespace {
// Offers a colour getter and setter for Fade to work through. The channels differ from one another
// and alpha starts at 1, so a fade that touched the wrong channel would show.
class TintedPart : public Component {
public:
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }

private:
    Color color_{0.2f, 0.4f, 0.6f, 1};
};

// Has an alpha pair and no colour, the other shape of target that Fade accepts.
class FadingGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1;
};

using TweenManagerTest = TweenTestFixture;
}  // namespace

TEST_F(TweenManagerTest, MoveEndsExactlyOnTimeAndCompletesOnce) {
    int completions = 0;
    transform.set_position({1, 1, 0});
    TweenHandle move = tweens.Move(transform, {3, 5, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_NEAR(transform.position().x, 2, 1e-5f);
    EXPECT_NEAR(transform.position().y, 3, 1e-5f);
    // 0.875 s in all, just short of the end, so an early completion would be caught here.
    Run(0.375f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(move.IsActive());
    Run(0.125f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transform.position(), Vec3(3, 5, 0));
    EXPECT_FALSE(move.IsActive());
    Run(1);
    EXPECT_EQ(completions, 1);
    move.SetEase(Ease::InBack).SetLoops(3).Kill(true);  // an ended tween's handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, DefaultEaseIsOutQuad) {
    tweens.MoveX(transform, 4, 1);
    Run(0.25f);
    // OutQuad at a quarter of the way is 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_NEAR(transform.position().x, 4 * 0.4375f, 1e-5f);
}

TEST_F(TweenManagerTest, OneAxisMovesKeepTheOtherAxesAndRunTogether) {
    GameObject* parent = engine.scene().CreateObject("parent");
    parent->transform().set_localPosition({10, 20, 0});
    object->SetParent(parent, false);
    transform.set_localPosition({1, 2, 3});
    // Both tweens write to the same transform in the same frames, so each must leave the other's
    // axis alone or it would undo that move. World x runs from 10 + 1 = 11 to 15, hence 13 half
    // way.
    tweens.MoveX(transform, 15, 1).SetEase(Ease::Linear);      // world x
    tweens.MoveLocalY(transform, 4, 1).SetEase(Ease::Linear);  // local y
    Run(0.5f);
    EXPECT_NEAR(transform.position().x, 13, 1e-5f);
    EXPECT_NEAR(transform.localPosition().y, 3, 1e-5f);
    EXPECT_NEAR(transform.localPosition().z, 3, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(transform.position().x, 15);
    EXPECT_EQ(transform.localPosition().y, 4);
}

TEST_F(TweenManagerTest, LoopModesAfterSeveralLoops) {
    struct Case {
        LoopType type;
        int loops;
        float seconds;
        float x;
        bool active;
    };
    // Position follows from the loop number and the part of the loop played. Yoyo at 1.25 s is a
    // quarter into its way back, so 0.75; at 7.5 s it is in its eighth loop, also going back, so
    // 0.5. Incremental adds the full distance for each finished loop: 2 + 0.5 = 2.5. A count of -1
    // never ends.
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 0.5f, true}, {LoopType::Restart, 3, 3, 1, false},
        {LoopType::Yoyo, 3, 1.25f, 0.75f, true},  {LoopType::Yoyo, 2, 2, 0, false},
        {LoopType::Yoyo, 3, 3, 1, false},         {LoopType::Incremental, 3, 2.5f, 2.5f, true},
        {LoopType::Incremental, 3, 3, 3, false},  {LoopType::Incremental, -1, 7.5f, 7.5f, true},
        {LoopType::Yoyo, -1, 7.5f, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop type " << int(c.type) << ", loops " << c.loops << ", at " << c.seconds);
        // A fresh object for each case, so that x starts at 0.
        GameObject* looped = engine.scene().CreateObject("looped");
        TweenHandle tween = tweens.MoveX(looped->transform(), 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Run(c.seconds);
        EXPECT_NEAR(looped->transform().position().x, c.x, 1e-4f);
        EXPECT_EQ(tween.IsActive(), c.active);
        // Cases that are still active would otherwise keep running through the later ones.
        tween.Kill();
    }
}

TEST_F(TweenManagerTest, EndlessIncrementalRotationSpinsAndNeverCompletes) {
    bool completed = false;
    TweenHandle spin = tweens.Rotate(transform, 90, 1)
                           .SetEase(Ease::Linear)
                           .SetLoops(-1, LoopType::Incremental)
                           .OnComplete([&] { completed = true; });
    Run(2.5f);
    // Two full turns of 90 plus half of the third: 225.
    EXPECT_NEAR(transform.rotationZ(), 225, 1e-3f);
    // An endless tween has no end to jump to, so even a completing kill runs no callback.
    spin.Kill(true);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenManagerTest, RotationTurnsTheShortWayRound) {
    transform.set_rotationZ(350);
    // From 350 to 10 the short way is +20 degrees, so the angle passes 360 and ends at 370,
    // without being wrapped back to 10.
    tweens.Rotate(transform, 10, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(transform.rotationZ(), 360, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(transform.rotationZ(), 370, 1e-3f);
}

TEST_F(TweenManagerTest, DelayHoldsTheTweenAndItStartsFromWhereTheTargetIsThen) {
    int completions = 0;
    TweenHandle move = tweens.MoveX(transform, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++completions;
    });
    Run(0.375f);
    EXPECT_FALSE(move.IsPlaying());
    // Moved during the delay, to tell a start value read at creation from one read when the delay
    // ends.
    transform.set_position({2, 0, 0});
    Run(0.125f);  // the delay ends: the start value is read now
    EXPECT_EQ(transform.position().x, 2);
    Run(0.5f);
    EXPECT_TRUE(move.IsPlaying());
    // Half way from 2 to 10. A start value of 0 taken at creation would give 5.
    EXPECT_NEAR(transform.position().x, 6, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, KillStopsWithoutCallbackOrCompletesToTheEnd) {
    int completions = 0;
    TweenHandle stopped = tweens.MoveX(transform, 8, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    stopped.Kill();
    Run(1);
    EXPECT_NEAR(transform.position().x, 4, 1e-5f);
    EXPECT_EQ(completions, 0);

    // Starts from 4, where the killed tween left the object, so its end after there and back is 4
    // too.
    TweenHandle completed = tweens.MoveX(transform, 8, 1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Run(0.5f);
    completed.Kill(true);  // two Yoyo loops end where they began
    EXPECT_NEAR(transform.position().x, 4, 1e-5f);
    EXPECT_EQ(completions, 1);
    Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, KillOfATargetStopsEveryTweenItOwns) {
    int completions = 0;
    TintedPart* tint = object->AddComponent<TintedPart>();
    GameObject* other = engine.scene().CreateObject("other");
    tweens.MoveX(transform, 5, 1).OnComplete([&] { ++completions; });
    tweens.Scale(transform, 3.0f, 1).OnComplete([&] { ++completions; });
    tweens.Fade(*tint, 0, 1);
    TweenHandle untouched = tweens.MoveX(other->transform(), 5, 1);
    Run(0.25f);
    // Counts the move and the scale. The fade is not among them: its target is the tint component,
    // although that sits on the same object.
    EXPECT_EQ(tweens.Kill(transform, true), 2);
    EXPECT_EQ(transform.position().x, 5);
    EXPECT_EQ(transform.localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.Kill(*tint), 1);
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

TEST_F(TweenManagerTest, ZeroDurationAppliesInTheCallAndCompletesAtTheNextUpdate) {
    int completions = 0;
    TweenHandle scale = tweens.Scale(transform, 1.3f, 0).OnComplete([&] { ++completions; });
    tweens.Rotate(transform, -15, 0);
    EXPECT_EQ(transform.localScale(), Vec3(1.3f, 1.3f, 1.3f));
    EXPECT_EQ(transform.rotationZ(), -15);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(scale.IsActive());
    // Overwrites the applied scale, so a second write at the update would show as 1.3.
    transform.set_localScale({2, 2, 2});  // nothing is written again at the update
    engine.Step(kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(transform.localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenManagerTest, DestroyedOwnerDropsItsTweensSilently) {
    int completions = 0;
    TweenHandle move = tweens.MoveX(transform, 5, 1).OnComplete([&] { ++completions; });
    // Still in its delay when the object is destroyed, so a tween that has not started yet must be
    // dropped as well.
    TweenHandle delayed = tweens.Scale(transform, 2.0f, 1).SetDelay(2);
    Run(0.25f);
    engine.scene().Destroy(object);
    // Long enough for the move to have ended and the delay to have run out, had the tweens
    // survived.
    Run(2);  // a write into the freed transform would be caught by the address sanitizer
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    move.Kill(true);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, TimeScaleZeroFreezesScaledTweensOnly) {
    GameObject* popup = engine.scene().CreateObject("popup");
    tweens.MoveX(transform, 1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween run on unscaled time, so it keeps playing while the game is
    // frozen.
    tweens.Scale(popup->transform(), 0.0f, 1).SetEase(Ease::Linear).SetUpdate(true);
    engine.time().set_timeScale(0);
    Run(0.5f);
    EXPECT_EQ(transform.position().x, 0);
    EXPECT_NEAR(popup->transform().localScale().x, 0.5f, 1e-5f);
    engine.time().set_timeScale(1);
    Run(0.5f);
    EXPECT_NEAR(transform.position().x, 0.5f, 1e-5f);
    EXPECT_EQ(popup->transform().localScale().x, 0);
}

TEST_F(TweenManagerTest, FadeWorksOnColourAndOnAlphaTargets) {
    TintedPart* tint = object->AddComponent<TintedPart>();
    FadingGroup* group = object->AddComponent<FadingGroup>();
    tweens.Fade(*tint, 0, 1).SetEase(Ease::Linear);
    tweens.Fade(*group, 0.5f, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(tint->color().a, 0.5f, 1e-5f);
    EXPECT_EQ(tint->color().r, 0.2f);  // only the alpha changes
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(tint->color().a, 0);
    EXPECT_EQ(group->alpha(), 0.5f);
}

TEST_F(TweenManagerTest, GenericTweenDrivesAFloatThroughGetterAndSetter) {
    float scroll = 1;
    // The getter supplies the start value, 1, and the setter receives each new one. Both hold
    // scroll by reference, so it must outlive the tween; object is the owner.
    tweens.To(*object, [&] { return scroll; }, [&](float v) { scroll = v; }, 0, 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(scroll, 0.5f, 1e-5f);
    Run(0.25f);
    EXPECT_EQ(scroll, 0);
}

TEST_F(TweenManagerTest, ShakeSwingsWithinItsStrengthAndEndsWhereItStarted) {
    transform.set_position({2, 3, 0});
    tweens.ShakePosition(transform, 1, {0.5f, 0.25f, 0}, 10);
    bool moved = false;
    // Seven frames stay inside the one-second shake; the eighth, after the loop, ends it and must
    // restore the position exactly.
    for (int frame = 0; frame < 7; ++frame) {
        engine.Step(kFrame);
        const Vec3 offset = transform.position() - Vec3(2, 3, 0);
        moved = moved || offset.Length() > 0.05f;
        EXPECT_LE(std::fabs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(offset.y), 0.25f + 1e-5f);
        EXPECT_EQ(offset.z, 0);
    }
    // Without this, a shake that never moved would pass the bounds checks above.
    EXPECT_TRUE(moved);
    engine.Step(kFrame);
    EXPECT_EQ(transform.position(), Vec3(2, 3, 0));
}

TEST_F(TweenManagerTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Log::StartRecording();
    float value = 0;
    // The two faults rise at different points: this one when the tween completes, the next one
    // when the setter is called with a value.
    tweens.MoveX(transform, 1, 0.25f).OnComplete([] { throw std::runtime_error("callback fault"); });
    tweens.To(*object, [&] { return value; }, [](float) { throw std::runtime_error("setter fault"); }, 1, 1);
    GameObject* other = engine.scene().CreateObject("other");
    tweens.MoveX(other->transform(), 1, 0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_TRUE(Log::RecordedContains("callback fault"));
    EXPECT_TRUE(Log::RecordedContains("setter fault"));
    // The move whose callback threw has ended as usual, so the one left is the tween of the other
    // object.
    EXPECT_EQ(tweens.ActiveCount(), 1u);  // the throwing setter's tween is dropped
    Run(0.25f);
    Log::StopRecording();
    EXPECT_EQ(other->transform().position().x, 1);
}

TEST_F(TweenManagerTest, CompletionCallbackCanChainTheNextTween) {
    // Travel, then drop: the drop is made by the travel's completion and plays the next frames.
    int drops = 0;
    // The callback adds a tween while the manager is in the middle of completing another, so the
    // manager must cope with its set of tweens growing at that point.
    tweens.Move(transform, {2, 4, 0}, 0.5f).OnComplete([&] {
        tweens.MoveY(transform, 1, 0.25f).SetEase(Ease::OutBounce, 3).OnComplete([&] { ++drops; });
    });
    Run(0.5f);
    // The drop already exists here but has not moved the object yet; its time starts with the
    // following frame.
    EXPECT_EQ(transform.position(), Vec3(2, 4, 0));
    Run(0.25f);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(transform.position(), Vec3(2, 1, 0));
}

// A plain TEST, because the engine has to be destroyed while the handle is still in scope, which
// the fixture's engine would not be.
TEST(TweenManagerLifetime, HandleOutlivingItsEngineDoesNothing) {
    TweenHandle kept;
    {
        Engine engine;
        GameObject* object = engine.scene().CreateObject("o");
        kept = engine.tweens().MoveX(object->transform(), 1, 1);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    // SetDelay on a dead handle must still return something that can be chained.
    kept.SetDelay(1).Kill(true);
}
