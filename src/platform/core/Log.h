#pragma once
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The one engine log: standard error and, once a data folder is known, a file in it.
// The game switches it on or off; errors are always written since they report bad data.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetFile(const std::filesystem::path& path);
    static void SetEchoToStderr(bool echo);

    // Tests read what was logged.
    static void StartRecording();
    static std::vector<std::string> StopRecording();
    static const std::vector<std::string>& Recorded();
    static bool RecordedContains(std::string_view fragment);
};

// Builds a log line from pieces: Cat("level ", 3, " failed").
template <class... Parts>
std::string Cat(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

}  // namespace platform
