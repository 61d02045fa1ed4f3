#pragma once

// The shared popup art under the resource folder (painted by the art generator), with the sizes it
// is painted at, in canvas units of the 1080 x 1920 reference resolution.
struct _PopupSprites {
    static constexpr const char* kPanel = "Art/Ui/Popup/Panel.png";
    static constexpr const char* kButton = "Art/Ui/Popup/Button.png";
    static constexpr const char* kButtonPressed = "Art/Ui/Popup/ButtonPressed.png";
    static constexpr const char* kClose = "Art/Ui/Popup/Close.png";
    static constexpr const char* kClosePressed = "Art/Ui/Popup/ClosePressed.png";
    static constexpr const char* kCoinIcon = "Art/Ui/Popup/Coin.png";

    static constexpr int kPanelWidth = 900, kPanelHeight = 1100;
    // The panel's rim, and the header band under its top rim where a title stands, in the
    // panel's own pixels (the art stretches with the panel).
    static constexpr int kPanelRim = 22;
    static constexpr int kPanelBandTop = 22, kPanelBandHeight = 140;
    static constexpr int kButtonWidth = 420, kButtonHeight = 140;
    static constexpr int kCloseSize = 120;
    static constexpr int kCoinIconSize = 96;
};
