/*
 * Formats log lines and sends them to a recording buffer, standard error and a file, each of which
 * can be on or off. One shared state, built on first use, holds the switches and the mutex that
 * keeps lines from different threads whole. Callers may log before a file is set; lines written
 * earlier are not copied into it.
 */
#include "platform/core/Log.h"

#include <iostream>
#include <mutex>

#include "platform/save/FileWriter.h"

namespace platform {
namespace {
struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool echo = true;
    bool recording = false;
    std::vector<std::string> recorded;
    FileWriter file;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

// With logging off, Info and Warning return before the recording step too, so a recording then
// holds errors alone. A recorded line has its level but no line end: Warning with "low" is kept as
// "[warning] low".
void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.enabled && level != LogLevel::Error) return;
    std::string line = std::string("[") + LevelName(level) + "] " + std::string(message);
    if (s.recording) s.recorded.push_back(line);
    // Each line goes out with its end in one write: other processes share standard error, and
    // a line written apart from its end could run into theirs.
    line += '\n';
    if (s.echo) std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (s.file.isOpen()) s.file.Write(line);
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetFile(const std::filesystem::path& path) {
    std::string problem;
    {
        std::lock_guard lock(State().mutex);
        // An empty path replaces the current writer with a default one, which ends logging to the
        // previous file.
        State().file = path.empty() ? FileWriter() : FileWriter::Open(path, RegularFile::WriteMode::Append);
        problem = State().file.problem();
    }
    // Reported after the block has released the mutex: Error locks the same non-recursive mutex
    // through Write and would deadlock inside it.
    if (!problem.empty()) Error(Cat("log file ", path.string(), " ", problem, "; the log goes to standard error only"));
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Log::StartRecording() {
    std::lock_guard lock(State().mutex);
    State().recording = true;
    State().recorded.clear();
}

std::vector<std::string> Log::StopRecording() {
    std::lock_guard lock(State().mutex);
    State().recording = false;
    return std::move(State().recorded);
}

const std::vector<std::string>& Log::Recorded() { return State().recorded; }

bool Log::RecordedContains(std::string_view fragment) {
    std::lock_guard lock(State().mutex);
    for (const auto& line : State().recorded)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform
