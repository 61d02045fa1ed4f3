#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// Designer data of the launch splash, loaded from assets/data/Splash.json.
struct _DataSplash {
    static constexpr std::int32_t kDefaultNumMaxTimeWaitSplash = 3;

    // Longest wait, in seconds of game time, for the remote settings before the splash fades.
    std::int32_t numMaxTimeWaitSplash = kDefaultNumMaxTimeWaitSplash;
    std::string spriteSplash = "Art/Splash/Splash.png";

    // A missing or unusable file or field is logged, naming them, and keeps its default.
    static _DataSplash Load(const std::filesystem::path& file);
    static std::filesystem::path AssetPath();

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("numMaxTimeWaitSplash", numMaxTimeWaitSplash);
        v.Field("spriteSplash", spriteSplash);
    }
};
