/*
 * Checks that a vibration request reaches the vibration port as 100 milliseconds, and only while
 * the player's switch is on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PresentationFixture.h"
#include "presentation/_VibratorInGame.h"

namespace {

using VibratorInGameTest = PresentationFixture;

TEST_F(VibratorInGameTest, VibratesFor100MillisecondsOnlyWhileTheSwitchIsOn) {
    container.Bind<_VibratorInGame>();
    _VibratorInGame& vibrator = container.Resolve<_VibratorInGame>();

    vibrator.VibratePeek();
    dataInGame->set_isVirbate(false);
    vibrator.VibratePeek();
    dataInGame->set_isVirbate(true);
    vibrator.VibratePeek();

    // Three calls leave two entries, so the switch starts on and is read again at each call.
    EXPECT_EQ(vibration->vibrations, (std::vector<int>{100, 100}));
}

}  // namespace
