#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

// A fresh folder in memory where one is available, for the fuzz programs whose readers take a
// file; the log is kept off standard error so that the fuzzer's own output stays readable.
class FuzzFolder {
public:
    // Emptied for each input.
    static const std::filesystem::path& Fresh() {
        static const std::filesystem::path folder = Make();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
        return folder;
    }

    static void Write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    static std::filesystem::path Make() {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        std::string pattern = (base / "huetubes-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        platform::Log::SetEchoToStderr(false);
        return pattern;
    }
};
