/*
 * Drives the gift bar over scene parts made by hand, so its arithmetic, timing and storage can be
 * checked without the level-complete popup. MakeBar stores a starting percentage and builds the
 * logic over it; IsReceiveGift then answers through Capture while Step moves the clock. The stored
 * record is read back from disk, because the new total has to be there before the label has
 * counted up to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "popups/GiftFixture.h"
#include "popups/_LogicProcessingGift.h"

// The bar's scene parts: the frame with the filled bar and its label, the full-bar label and the
// level number's group.
class LogicProcessingGiftTest : public GiftFixture {
protected:
    // The label gets no parent while the bar image sits under the frame, so hiding the frame does
    // not hide the label and the tests check the two separately.
    void SetUp() override {
        GiftFixture::SetUp();
        StartTheme();
        frame = scene.CreateObject("BoxProcessing");
        bar = MakeUi<platform::Image>("ImageBoxProcessing", frame);
        label = MakeUi<platform::Label>("TextProcessGift", nullptr);
        awesome = scene.CreateObject("TextAwesome");
        parentLevel = scene.CreateObject("ParentTextLevel");
    }

    // Passing the same minPlus and maxPlus pins the drawn increment. The stored bar is a
    // percentage and a fraction of the same value, 90 and 0.9, and must be set first because the
    // label shows it as soon as the logic is built.
    std::unique_ptr<_LogicProcessingGift> MakeBar(std::int32_t stored, std::int32_t minPlus, std::int32_t maxPlus,
                                                  std::int32_t steps = 10) {
        dataInGame->set_processingBox(stored, stored / 100.0f);
        _DataPopupCompleteLevel data;
        data.minPlusProcessGift = minPlus;
        data.maxPlusProcessGift = maxPlus;
        data.numStepPlusCoin = steps;
        return std::make_unique<_LogicProcessingGift>(*dataInGame, data, label, bar, awesome, parentLevel, *sound);
    }

    // Runs the count-up, noting the label before it and whenever it changes, until it ends.
    bool CountUp(_LogicProcessingGift& logic, std::vector<std::string>& labels) {
        // Stays empty until the count-up answers, which tells "not finished" apart from an answer
        // of false.
        std::optional<bool> full;
        labels.push_back(label->text());
        Capture(logic.IsReceiveGift(), full);
        if (labels.back() != label->text()) labels.push_back(label->text());
        // At most 300 frames of 0.01 s, so a count-up that never answers fails after 3 s of game
        // time instead of looping forever.
        for (int f = 0; f < 300 && !full; ++f) {
            Step(1, 0.01f);
            if (labels.back() != label->text()) labels.push_back(label->text());
        }
        EXPECT_TRUE(full.has_value());
        return full.value_or(false);
    }

    platform::GameObject* frame = nullptr;
    platform::Image* bar = nullptr;
    platform::Label* label = nullptr;
    platform::GameObject* awesome = nullptr;
    platform::GameObject* parentLevel = nullptr;
};

TEST_F(LogicProcessingGiftTest, ReachingTheCapCountsUpToOneHundredAndIsStoredBeforeTheCountUp) {
    // 90 + 25 would pass 100, so the increment is cut to 10 before it is split: 10 / 10 steps
    // gives 1% a step, not 25 / 10 = 2%.
    auto logic = MakeBar(90, 25, 25);
    EXPECT_EQ(label->text(), "90%");
    EXPECT_FALSE(awesome->activeSelf());

    std::optional<bool> full;
    Capture(logic->IsReceiveGift(), full);
    EXPECT_EQ(LevelOnDisk().numTextProcessingBox, 100) << "stored before the count-up shows it";
    EXPECT_FLOAT_EQ(LevelOnDisk().numFloatProcessingBox, 1.0f);
    EXPECT_TRUE(awesome->activeSelf());
    EXPECT_FALSE(parentLevel->activeSelf());
    EXPECT_EQ(label->text(), "91%");
    EXPECT_EQ(PlaysOf("ProcessingBox"), 1);
    // Step 1 was already shown inside the call itself, before any time passed, so the loop starts
    // at 2.
    for (int step = 2; step <= 10; ++step) {
        Step(10, 0.01f);  // 0.1 s a step
        EXPECT_EQ(label->text(), std::to_string(90 + step) + "%");
        EXPECT_EQ(PlaysOf("ProcessingBox"), step);
    }
    Step(10, 0.01f);
    ASSERT_TRUE(full.has_value());
    EXPECT_TRUE(*full);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(logic->numProcessingGift(), 100);
}

TEST_F(LogicProcessingGiftTest, StepsAreWholeShareOfTheIncrementAndTheLabelEndsOnTheExactTotal) {
    struct Case {
        std::int32_t increment;
        std::vector<std::string> labels;
        int sounds;
    };
    // 25 / 10 gives whole steps of 2, which reach 20% after ten sounds; the closing label then
    // adds the remainder of 5. 7 / 10 gives 0, so the label goes straight to the total.
    const Case cases[] = {
        {25, {"0%", "2%", "4%", "6%", "8%", "10%", "12%", "14%", "16%", "18%", "20%", "25%"}, 10},
        {7, {"0%", "7%"}, 0},  // below the step count: no step, no sound, no wait
    };
    for (const Case& c : cases) {
        // Plays add up across cases, so the ten of the first case would otherwise count in the
        // second.
        audio->Clear();
        auto logic = MakeBar(0, c.increment, c.increment);
        std::vector<std::string> labels;
        EXPECT_FALSE(CountUp(*logic, labels));
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(PlaysOf("ProcessingBox"), c.sounds);
        EXPECT_NEAR(bar->fillAmount(), c.increment / 100.0f, 1e-6);
        EXPECT_EQ(LevelOnDisk().numTextProcessingBox, c.increment);
    }
}

TEST_F(LogicProcessingGiftTest, ResetEmptiesTheStoredBarAndShowsZeroOnlyWhenTheLabelIsOffScreen) {
    auto logic = MakeBar(90, 25, 25);
    std::vector<std::string> labels;
    EXPECT_TRUE(CountUp(*logic, labels));

    logic->ResetValueWhenClickNextLevel();  // label on screen: it keeps the old value
    EXPECT_EQ(LevelOnDisk().numTextProcessingBox, 0);
    EXPECT_FLOAT_EQ(LevelOnDisk().numFloatProcessingBox, 0);
    EXPECT_FALSE(awesome->activeSelf());
    EXPECT_TRUE(parentLevel->activeSelf());
    EXPECT_EQ(label->text(), "100%");

    // Hides frame and label, which puts the next reset on its other path: it shows both again and
    // redraws them at zero.
    logic->DoActionWhenWaitOnClickFreeGift();
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FALSE(label->gameObject().activeSelf());
    logic->ResetValueWhenClickNextLevel();
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(label->gameObject().activeSelf());
    EXPECT_EQ(label->text(), "0%");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}
