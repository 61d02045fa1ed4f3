#pragma once
#include <vector>

#include "tools/art/_ArtCanvas.h"
#include "tools/art/_ArtGenerator.h"

// The art of the settings, rating, no-connection and notification-gift popups: switch
// backgrounds, sound and vibration icons, stars, the disabled submit button, the no-connection
// sign, the gift halo and the coin pack.
class _SettingsArtPainter {
public:
    static _ArtCanvas Switch(bool on);
    static _ArtCanvas SoundIcon(bool on);
    static _ArtCanvas VibrateIcon(bool on);
    static _ArtCanvas Star(bool full);
    static _ArtCanvas SubmitOff();
    static _ArtCanvas NoConnection();
    static _ArtCanvas Halo();
    static _ArtCanvas CoinPack();

    static std::vector<_ArtGenerator::Picture> Pictures();
};
