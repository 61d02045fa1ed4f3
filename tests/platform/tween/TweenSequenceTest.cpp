/*
 * Checks sequences, which place tweens, intervals and callbacks on one timeline and play it as a
 * single tween. Steps are added first and the sequence starts with the following frame; from then
 * on its ease, loops, kill and owner govern the whole timeline. The tests advance the engine and
 * compare the values written, the callback counts or the recorded times of events.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTestFixture.h"

using namespace platform;

namespace {
class TweenSequenceTest : public TweenTestFixture {
protected:
    // Logs a named event with the game time it happened at.
    std::function<void()> Record(std::string name) {
        // Copies the name, since the callback runs long after the call returns, and reads the
        // clock when the event happens rather than when it is registered.
        return [this, name] { events.emplace_back(name, engine.time().time()); };
    }
    std::vector<std::pair<std::string, double>> events;
};
}  // namespace

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbackPlayInTimelineOrder) {
    TweenSequenceHandle sequence = tweens.Sequence(*object);
    // The timeline: x from 0 to 1 s with y joined at its start until 0.5 s, a pause until 1.5 s,
    // the callback, then the scale until 2 s.
    sequence.Append(tweens.MoveX(transform, 1, 1).SetEase(Ease::Linear).OnComplete(Record("x")))
        .Join(tweens.MoveY(transform, 1, 0.5f).OnComplete(Record("y")))
        .AppendInterval(0.5f)
        .AppendCallback(Record("callback"))
        .Append(tweens.Scale(transform, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Record("scale")))
        .OnComplete(Record("sequence"));
    Run(0.5f);
    EXPECT_NEAR(transform.position().x, 0.5f, 1e-5f);
    Run(0.75f);
    transform.set_localScale({2, 2, 2});  // the scale step reads its start value when its turn comes
    Run(0.5f);
    // Half way from 2 to 3. A start value read when the sequence was built would be 1 and give 2
    // here.
    EXPECT_NEAR(transform.localScale().x, 2.5f, 1e-5f);
    Run(0.25f);
    const std::vector<std::pair<std::string, double>> expected = {
        {"y", 0.5}, {"x", 1.0}, {"callback", 1.5}, {"scale", 2.0}, {"sequence", 2.0}};
    // Also fixes the order at 2.0 s: the last step reports before the sequence that contains it.
    EXPECT_EQ(events, expected);
    EXPECT_EQ(transform.localScale(), Vec3(3, 3, 3));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, ZeroDurationStepWaitsForItsTurnUnderTheSequenceEase) {
    // Pop the scale up at once, shake the rotation, scale back; the whole timeline eased InBack.
    int completions = 0;
    tweens.Sequence(*object)
        .Append(tweens.Scale(transform, 1.1f, 0))
        .Append(tweens.ShakeRotation(transform, 0.8f, {0, 0, -20}, 20, 90))
        .Append(tweens.Scale(transform, 1.0f, 0.5f))
        .SetEase(Ease::InBack)
        .OnComplete([&] { ++completions; });
    // Outside a sequence a zero-duration scale applies in the call; as a step it has to wait until
    // the timeline plays.
    EXPECT_EQ(transform.localScale(), Vec3(1, 1, 1));
    engine.Step(kFrame);
    EXPECT_EQ(transform.localScale(), Vec3(1.1f, 1.1f, 1.1f));
    Run(0.375f);
    EXPECT_EQ(transform.rotationZ(), 0);  // InBack holds the timeline at its start early on
    Run(0.5f);
    // At 1.0 s of the 1.3 s, InBack turns progress 0.77 into about 0.22, which is 0.29 s along the
    // timeline and inside the shake.
    EXPECT_NE(transform.rotationZ(), 0);
    Run(0.5f);
    EXPECT_EQ(transform.localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(transform.rotationZ(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindAndRunCallbacksEachLoop) {
    int callbacks = 0, completions = 0;
    tweens.Sequence(*object)
        .AppendCallback([&] { ++callbacks; })
        .Append(tweens.MoveX(transform, 1, 0.3f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    Run(0.375f);  // 0.075 s into the second loop
    EXPECT_NEAR(transform.position().x, 0.25f, 1e-5f);
    // Both callbacks of the first loop and the opening one of the second.
    EXPECT_EQ(callbacks, 3);
    Run(0.25f);
    EXPECT_EQ(transform.position().x, 1);
    EXPECT_EQ(callbacks, 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, YoyoLoopPlaysTheStepsBackwards) {
    tweens.Sequence(*object)
        .Append(tweens.MoveX(transform, 1, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.MoveY(transform, 1, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // A quarter second into the way back, so the timeline stands at 0.75 s: x is still complete
    // and y is half undone.
    Run(1.25f);
    EXPECT_EQ(transform.position().x, 1);
    EXPECT_NEAR(transform.position().y, 0.5f, 1e-5f);
    // The timeline is now back at 0.25 s, inside the first step, so y has returned fully to its
    // start.
    Run(0.5f);
    EXPECT_NEAR(transform.position().x, 0.5f, 1e-5f);
    EXPECT_EQ(transform.position().y, 0);
    Run(0.25f);
    EXPECT_EQ(transform.position(), Vec3(0, 0, 0));
}

TEST_F(TweenSequenceTest, KillCompletesTheRestOrStopsWithoutCallbacks) {
    int callbacks = 0, completions = 0;
    // Builds the same sequence twice, so the two ways of killing it are compared on equal steps.
    auto build = [&] {
        return tweens.Sequence(*object)
            .Append(tweens.MoveX(transform, 4, 1))
            .AppendCallback([&] { ++callbacks; })
            .Append(tweens.Scale(transform, 2.0f, 1))
            .OnComplete([&] { ++completions; });
    };
    TweenHandle stopped = build();
    Run(0.5f);
    stopped.Kill();
    Run(2);
    EXPECT_EQ(callbacks + completions, 0);
    EXPECT_EQ(transform.localScale(), Vec3(1, 1, 1));

    TweenHandle completed = build();
    Run(0.5f);
    // The sequence counts as one tween; its steps are not counted separately. Completing it also
    // runs the callback that had not been reached and finishes the scale that had not begun.
    EXPECT_EQ(tweens.Kill(*object, true), 1);
    EXPECT_EQ(transform.position().x, 4);
    EXPECT_EQ(transform.localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(TweenSequenceTest, DestroyedStepOwnerIsSkippedAndTheSequenceGoesOn) {
    GameObject* runner = engine.scene().CreateObject("runner");
    GameObject* other = engine.scene().CreateObject("other");
    int completions = 0;
    // The sequence belongs to runner while its steps move two other objects, so the loss of a
    // step's target can be told from the loss of the sequence's owner.
    tweens.Sequence(*runner)
        .Append(tweens.MoveX(transform, 1, 1))
        .Join(tweens.MoveX(other->transform(), 1, 1))
        .OnComplete([&] { ++completions; });
    Run(0.25f);
    engine.scene().Destroy(object);
    Run(1);
    EXPECT_EQ(other->transform().position().x, 1);
    EXPECT_EQ(completions, 1);

    tweens.Sequence(*runner).Append(tweens.MoveX(other->transform(), 5, 1)).OnComplete([&] { ++completions; });
    // Now the owner goes while the step's target lives on: the whole sequence is dropped and its
    // completion does not run.
    engine.scene().Destroy(runner);
    Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, RefusesStepsOnceStartedAndTweensAlreadyPlaying) {
    Log::StartRecording();
    TweenHandle playing = tweens.MoveY(transform, 1, 2);
    TweenSequenceHandle sequence = tweens.Sequence(*object);
    sequence.Append(tweens.MoveX(transform, 1, 1).SetEase(Ease::Linear));
    // One frame is enough to start the sequence, which closes it to further steps.
    engine.Step(kFrame);
    sequence.Append(playing).AppendInterval(5);
    // One log entry for each refused call; the chain still works after the first refusal.
    EXPECT_EQ(Log::StopRecording().size(), 2u);
    Run(0.875f);
    EXPECT_FALSE(sequence.IsActive());  // the interval was not added
    EXPECT_TRUE(playing.IsActive());    // still playing on its own
}
