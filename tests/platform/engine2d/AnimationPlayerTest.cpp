/*
 * Drives an AnimationPlayer with small fixed engine steps and checks which frame it shows and when
 * it reports completion. SetUp registers two animations and a handler that appends finished names
 * to a shared list. Each test then picks an animation, steps time forward and compares the frame
 * and the list. The frame follows from elapsed time, the animation's total length and whether it
 * loops.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/Engine.h"

using namespace platform;

namespace {
class WorldAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = engine.scene().CreateObject("gift box")->AddComponent<AnimationPlayer>();
        // The last value is the length of the whole animation, not of one frame: four frames in
        // 0.4 s give 0.1 s each.
        player->AddAnimation({"gift_box_0", {"open_0", "open_1", "open_2", "open_3"}, 0.4f});
        player->AddAnimation({"gift_box_bounce3", {"bounce_0", "bounce_1"}, 0.2f});
        player->set_onComplete([this](const std::string& name) { completed.push_back(name); });
        engine.Step(0.01f);  // start the component
    }
    void StepSeconds(float seconds, float frame = 0.05f) {
        // Rounding keeps the step count right when the float quotient lands just below a whole
        // number; truncation would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) engine.Step(frame);
    }
    Engine engine;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> completed;
};
}  // namespace

TEST_F(WorldAnimationTest, NonLoopingAnimationCompletesOnceAndHoldsItsLastFrame) {
    ASSERT_TRUE(player->SetAnimation("gift_box_0", false));
    EXPECT_EQ(player->currentFrame(), "open_0");
    StepSeconds(0.15f);
    EXPECT_EQ(player->currentFrame(), "open_1");
    EXPECT_TRUE(completed.empty());
    StepSeconds(0.3f);
    // Running far past the end shows that completion is not reported again on later steps.
    StepSeconds(2);
    EXPECT_EQ(completed, std::vector<std::string>{"gift_box_0"});
    EXPECT_TRUE(player->isComplete());
    EXPECT_EQ(player->currentAnimation(), "gift_box_0");
    EXPECT_EQ(player->currentFrame(), "open_3");
}

TEST_F(WorldAnimationTest, LoopingAnimationWrapsAndNeverCompletes) {
    player->SetAnimation("gift_box_bounce3", true);
    StepSeconds(0.25f);  // 0.05 into the second loop
    EXPECT_EQ(player->currentFrame(), "bounce_0");
    StepSeconds(0.1f);
    // At 0.35 s the player is 0.15 s into the second 0.2 s loop, past the 0.1 s frame change.
    EXPECT_EQ(player->currentFrame(), "bounce_1");
    StepSeconds(3);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(player->isComplete());
}

TEST_F(WorldAnimationTest, ReplacedAnimationDoesNotComplete) {
    player->SetAnimation("gift_box_0", false);
    StepSeconds(0.2f);
    player->SetAnimation("gift_box_bounce3", false);
    EXPECT_EQ(player->currentFrame(), "bounce_0");
    StepSeconds(1);
    // The first animation was replaced at 0.2 s of 0.4 s, so its name must not appear even though
    // enough time passes for it to have ended.
    EXPECT_EQ(completed, std::vector<std::string>{"gift_box_bounce3"});
}

TEST_F(WorldAnimationTest, UnknownNameIsLoggedAndKeepsTheCurrentAnimation) {
    player->SetAnimation("gift_box_bounce3", true);
    Log::StartRecording();
    EXPECT_FALSE(player->SetAnimation("gift_box_missing", false));
    EXPECT_TRUE(Log::RecordedContains("gift_box_missing"));
    Log::StopRecording();
    EXPECT_EQ(player->currentAnimation(), "gift_box_bounce3");
    // The rejected call passed false for looping, so this also shows that a failed SetAnimation
    // leaves the loop flag untouched.
    EXPECT_TRUE(player->isLooping());
}

TEST_F(WorldAnimationTest, CompletionHandlerCanChainTheNextAnimation) {
    player->set_onComplete([this](const std::string& name) {
        completed.push_back(name);
        // The name check ends the chain; without it the second animation would restart itself on
        // each completion. The two take 0.4 + 0.2 = 0.6 s, within the 1 s stepped.
        if (name == "gift_box_0") player->SetAnimation("gift_box_bounce3", false);
    });
    player->SetAnimation("gift_box_0", false);
    StepSeconds(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"gift_box_0", "gift_box_bounce3"}));
}
