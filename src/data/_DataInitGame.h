#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// Designer start-up constants, loaded from assets/data/DataInitGame.json.
struct _DataInitGame {
    static constexpr std::int32_t kDefaultNumMaxUndo = 5;
    static constexpr float kDefaultDurationPopup = 0.3f;

    // Free undo steps on a first run and after each refill.
    std::int32_t numMaxUndo = kDefaultNumMaxUndo;
    // Seconds of every popup's opening and closing, and of the waits tied to them.
    float duraitonTimeOpenAndClosePopup = kDefaultDurationPopup;
    // The game's store page; filled at run time by SetLinkRateGame.
    std::string linkRateGame;

    // "market://details?id=" followed by the application identifier setting.
    void SetLinkRateGame();

    // A missing or unusable file or field is logged, naming them, and keeps its default.
    static _DataInitGame Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    // The members the designer sets.
    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("numMaxUndo", numMaxUndo);
        v.Field("duraitonTimeOpenAndClosePopup", duraitonTimeOpenAndClosePopup);
    }
};
