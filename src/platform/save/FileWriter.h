#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/save/RegularFile.h"

namespace platform {

// A regular file open for writing, opened through RegularFile (so never anything else, and never
// blocking), and closed when the writer goes.
class FileWriter {
public:
    static FileWriter Open(const std::filesystem::path& path, RegularFile::WriteMode mode);
    // A new file named after pattern, whose last six characters are "XXXXXX" (see mkstemp).
    static FileWriter CreateUnique(const std::filesystem::path& pattern);

    FileWriter() = default;
    FileWriter(FileWriter&& other) noexcept;
    FileWriter& operator=(FileWriter&& other) noexcept;
    ~FileWriter();

    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    // Why the file could not be opened or the last step failed, e.g. "cannot be written: it is
    // not a regular file", for a log line after the file's name.
    const std::string& problem() const { return problem_; }

    // Each returns false, with problem() set, when it fails; a failed write or flush closes the file.
    bool Write(std::string_view bytes);
    bool Flush();  // to the disk
    bool Close();

private:
    FileWriter(std::filesystem::path path, RegularFile::Opened opened);
    bool Failed(const char* step, int error);

    std::filesystem::path path_;
    int fd_ = -1;
    std::string problem_;
};

}  // namespace platform
