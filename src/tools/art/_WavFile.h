#pragma once
#include <filesystem>
#include <optional>
#include <vector>

// Mono 16-bit PCM WAV files: the form of the game's sounds.
class _WavFile {
public:
    struct Sound {
        int sampleRate = 0;
        std::vector<float> samples;  // -1..1
    };

    static std::vector<uint8_t> Encode(const Sound& sound);
    static bool Write(const std::filesystem::path& file, const Sound& sound);
    // Reads what Encode writes (mono 16-bit PCM); anything else is nullopt.
    static std::optional<Sound> Read(const std::filesystem::path& file);
};
