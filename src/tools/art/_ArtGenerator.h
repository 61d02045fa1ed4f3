#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/RgbaImage.h"

// Makes every picture and sound of the game's art and the catalogue that lists them, under
// paths relative to the resource folder (assets/Resources). Deterministic: the same files on
// every run, so the generated assets in the repo can be checked against it.
class _ArtGenerator {
public:
    static constexpr int kBallSize = 64;

    struct Picture {
        std::string path;  // e.g. "Art/Balls/Classic/Ball01.png"
        platform::RgbaImage image;
    };
    struct File {
        std::string path;
        std::vector<uint8_t> bytes;
    };

    static std::string BallPath(const std::string& theme, int colour);
    static std::string BallIconPath(const std::string& theme);
    static std::string TubePath(const std::string& theme);
    static std::string BackgroundPath(const std::string& name);
    static std::string BackgroundIconPath(const std::string& name);
    static std::string SoundPath(const std::string& name);
    static constexpr const char* kCoinPath = "Art/Effects/Coin.png";
    static constexpr const char* kSparklePath = "Art/Effects/Sparkle.png";
    static constexpr const char* kSoftDotPath = "Art/Effects/SoftDot.png";
    static constexpr const char* kCataloguePath = "Art/Art.json";

    static std::vector<Picture> BallPictures();
    static std::vector<Picture> OtherPictures();
    // The seven WAV files and the catalogue.
    static std::vector<File> Files();

    // Writes everything under root; false (with a log line) when a file cannot be written.
    static bool WriteAll(const std::filesystem::path& root);
};
