#pragma once

// The art of the settings, rating, no-connection and notification-gift popups (painted by the
// art generator), with the sizes it is painted at, in canvas units.
struct _SettingsPopupSprites {
    static constexpr const char* kSwitchOff = "Art/Ui/Settings/SwitchOff.png";
    static constexpr const char* kSwitchOn = "Art/Ui/Settings/SwitchOn.png";
    static constexpr const char* kSoundOff = "Art/Ui/Settings/SoundOff.png";
    static constexpr const char* kSoundOn = "Art/Ui/Settings/SoundOn.png";
    static constexpr const char* kVibrateOff = "Art/Ui/Settings/VibrateOff.png";
    static constexpr const char* kVibrateOn = "Art/Ui/Settings/VibrateOn.png";
    static constexpr const char* kStarEmpty = "Art/Ui/Rate/StarEmpty.png";
    static constexpr const char* kStarFull = "Art/Ui/Rate/StarFull.png";
    static constexpr const char* kSubmitOff = "Art/Ui/Rate/SubmitOff.png";
    static constexpr const char* kNoConnection = "Art/Ui/Internet/NoConnection.png";
    static constexpr const char* kHalo = "Art/Ui/Gift/Halo.png";
    static constexpr const char* kCoinPack = "Art/Ui/Gift/CoinPack.png";

    static constexpr int kSwitchWidth = 220, kSwitchHeight = 220;
    // Off icons are drawn a little smaller, so the switch shows its state by size too.
    static constexpr int kIconOnSize = 140, kIconOffSize = 120;
    static constexpr int kStarSize = 130;
    static constexpr int kNoConnectionSize = 260;
    static constexpr int kHaloSize = 640;
    static constexpr int kCoinPackSize = 280;
};
