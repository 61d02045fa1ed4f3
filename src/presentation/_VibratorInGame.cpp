/*
 * Requests one fixed-length vibration per call, unless the player has switched vibration off.
 */
#include "presentation/_VibratorInGame.h"

#include "data/_DataInGame.h"
#include "platform/sdk/Services.h"

void _VibratorInGame::VibratePeek() {
    if (!_dataInGame.isVirbate()) return;
    platform::Services::vibration().Vibrate(kVibrationMilliseconds);
}
