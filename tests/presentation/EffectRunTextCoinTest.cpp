/*
 * Checks when a coin run plays its sound and that runs end with the object that started them.
 * SetUp binds the sound service that MakeRun resolves, and SoundTimes reads the start times from
 * the plays the audio side has recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "PresentationFixture.h"
#include "presentation/_EffectRunTextCoin.h"
#include "presentation/_SoundInGame.h"

namespace {

class EffectRunTextCoinTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        _DataSoundInGame clips;
        clips.effectCoin = std::make_shared<platform::AudioClip>(platform::AudioClip{"EffectCoin", "", 0.05});
        container.Bind<_SoundInGame>().WithArguments(std::ref(*scene.CreateObject("Sounds")), clips);
    }
    std::unique_ptr<_EffectRunTextCoin> MakeRun(float duration, int steps) {
        return std::make_unique<_EffectRunTextCoin>(_DataEffectRunCoin{duration, steps}, *dataInGame,
                                                    container.Resolve<_SoundInGame>());
    }
    std::vector<double> SoundTimes() const {
        std::vector<double> times;
        for (const auto& play : audio->plays()) times.push_back(play.startedAt);
        return times;
    }
};

TEST_F(EffectRunTextCoinTest, PlaysTheCoinSoundInTheMiddleOfEachStep) {
    auto run = MakeRun(1.0f, 5);
    run->DoRunEffectCoin(50);
    Step(150);
    const std::vector<double> times = SoundTimes();
    // A run of 1 s in 5 steps has steps of 0.2 s, so the first middle is at 0.1 s and the others
    // follow 0.2 s apart.
    const double expected[] = {0.1, 0.3, 0.5, 0.7, 0.9};
    ASSERT_EQ(times.size(), 5u);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.015) << "sound " << i;
    for (const auto& play : audio->plays()) EXPECT_EQ(play.clipName, "EffectCoin");
}

TEST_F(EffectRunTextCoinTest, NoStepsPlayNoSound) {
    // Zero steps give no step length to divide the duration into, and a negative count must be
    // just as silent.
    for (int steps : {0, -3}) {
        auto run = MakeRun(1.0f, steps);
        run->DoRunEffectCoin(50);
        Step(150);
        EXPECT_TRUE(audio->plays().empty()) << steps << " steps";
    }
}

TEST_F(EffectRunTextCoinTest, ItsRunsStopWhenItGoes) {
    auto run = MakeRun(1.0f, 5);
    run->DoRunEffectCoin(50);
    run->DoRunEffectCoin(50);
    Step(20);
    run.reset();
    Step(150);
    // When the object goes, both runs are past 0.1 s but not yet at 0.3 s. Two sounds therefore
    // mean that the second call did not replace the first run and that nothing played after the
    // reset.
    EXPECT_EQ(audio->plays().size(), 2u);  // the first sound of each run
    EXPECT_EQ(engine.sequences().RunningCount(), 0u);
}

}  // namespace
