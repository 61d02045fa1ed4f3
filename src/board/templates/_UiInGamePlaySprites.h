#pragma once

// The heads-up display's art under the resource folder (painted by the art generator), with the
// sizes it is painted at, in canvas units of the 1080 x 1920 reference resolution. Each button has
// a pressed look beside it.
struct _UiInGamePlaySprites {
    static constexpr const char* kSettings = "Art/Ui/Hud/Settings.png";
    static constexpr const char* kSettingsPressed = "Art/Ui/Hud/SettingsPressed.png";
    static constexpr const char* kShop = "Art/Ui/Hud/Shop.png";
    static constexpr const char* kShopPressed = "Art/Ui/Hud/ShopPressed.png";
    static constexpr const char* kUndo = "Art/Ui/Hud/Undo.png";
    static constexpr const char* kUndoPressed = "Art/Ui/Hud/UndoPressed.png";
    static constexpr const char* kAddTube = "Art/Ui/Hud/AddTube.png";
    static constexpr const char* kAddTubePressed = "Art/Ui/Hud/AddTubePressed.png";
    static constexpr const char* kAddTubeUsed = "Art/Ui/Hud/AddTubeUsed.png";
    static constexpr const char* kReplay = "Art/Ui/Hud/Replay.png";
    static constexpr const char* kReplayPressed = "Art/Ui/Hud/ReplayPressed.png";
    static constexpr const char* kSkip = "Art/Ui/Hud/Skip.png";
    static constexpr const char* kSkipPressed = "Art/Ui/Hud/SkipPressed.png";
    static constexpr const char* kVideoIcon = "Art/Ui/Hud/Video.png";
    static constexpr const char* kBadge = "Art/Ui/Hud/Badge.png";
    static constexpr const char* kCoinCounter = "Art/Ui/Hud/CoinCounter.png";

    static constexpr int kButtonSize = 170;
    static constexpr int kVideoIconWidth = 84, kVideoIconHeight = 60;
    static constexpr int kBadgeSize = 72;
    static constexpr int kCoinCounterWidth = 300, kCoinCounterHeight = 110;
};
