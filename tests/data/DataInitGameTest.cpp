/*
 * Checks how the game's settings are read from JSON: the shipped asset must load silently, while
 * hand-written texts show that a bad field falls back alone and an unusable document falls back
 * entirely. The last test covers the rating link, which is built on request from the application
 * identifier.
 */
#include "data/_DataInitGame.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/Application.h"

TEST(DataInitGameTest, ShippedAssetLoadsWithoutComplaint) {
    platform::Log::StartRecording();
    const _DataInitGame data = _DataInitGame::Load(_DataInitGame::AssetPath());
    EXPECT_TRUE(platform::Log::StopRecording().empty());
    EXPECT_GT(data.numMaxUndo, 0);
    EXPECT_GT(data.duraitonTimeOpenAndClosePopup, 0);
}

TEST(DataInitGameTest, UnusableFieldsKeepTheirDefaultsAndAreNamed) {
    struct Case {
        const char* text;
        std::int32_t undo;
        float duration;
        const char* named;
    };
    // The defaults are 5 undos and 0.3 seconds. A fraction such as 2.5 is refused, not rounded,
    // and an absent field is reported like a bad one. When the text is no object or does not
    // parse, the log names the file instead of a field.
    const Case cases[] = {
        {R"({"numMaxUndo": 3, "duraitonTimeOpenAndClosePopup": 0.5})", 3, 0.5f, nullptr},
        {R"({"numMaxUndo": -1, "duraitonTimeOpenAndClosePopup": 0.5})", 5, 0.5f, "numMaxUndo"},
        {R"({"numMaxUndo": 2.5, "duraitonTimeOpenAndClosePopup": 0.5})", 5, 0.5f, "numMaxUndo"},
        {R"({"numMaxUndo": 3, "duraitonTimeOpenAndClosePopup": 0})", 3, 0.3f, "duraitonTimeOpenAndClosePopup"},
        {R"({"numMaxUndo": 3, "duraitonTimeOpenAndClosePopup": "fast"})", 3, 0.3f, "duraitonTimeOpenAndClosePopup"},
        {R"({"numMaxUndo": 3})", 3, 0.3f, "duraitonTimeOpenAndClosePopup"},
        {R"([1, 2])", 5, 0.3f, "DataInitGame.json"},
        {R"({"numMaxUndo": 3,)", 5, 0.3f, "DataInitGame.json"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        TempFolder::WriteText(folder / "DataInitGame.json", c.text);
        platform::Log::StartRecording();
        const _DataInitGame data = _DataInitGame::Load(folder / "DataInitGame.json");
        // The null test comes first, so a row without an expected name never passes null on; such
        // a row requires an empty log instead.
        const bool logged = c.named && platform::Log::RecordedContains(c.named);
        const bool quiet = platform::Log::Recorded().empty();
        platform::Log::StopRecording();
        EXPECT_EQ(data.numMaxUndo, c.undo) << c.text;
        EXPECT_EQ(data.duraitonTimeOpenAndClosePopup, c.duration) << c.text;
        EXPECT_TRUE(c.named ? logged : quiet) << c.text;
    }
}

TEST(DataInitGameTest, StoreLinkIsBuiltFromTheApplicationIdentifierSetting) {
    _DataInitGame data;
    platform::Application::set_identifier("org.example.tubes");
    data.SetLinkRateGame();
    // The identifier is shared by the whole process, so it is put back before the check. The link
    // was already built and keeps the identifier it was given.
    platform::Application::ResetToDefaults();
    EXPECT_EQ(data.linkRateGame, "market://details?id=org.example.tubes");
}
