#pragma once

// Keys of the player's records in the save file. Stored data depends on these exact texts.
class _KeyDataInGame {
public:
    static constexpr const char* KEY_SAVE_DATA_THEME = "keyDataTheme";
    static constexpr const char* KEY_SAVE_DATA_LEVEL = "keyDataLevel";
    static constexpr const char* KYE_SAVE_DATA_POPUP_SETTINGS = "keyDataPopupSettings";
};
