/*
 * Wraps a file descriptor so that it has one owner and is closed exactly once. A step that fails
 * stores its reason and leaves the writer closed, so later steps return false and the first reason
 * remains readable.
 */
#include "platform/save/FileWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

FileWriter::FileWriter(std::filesystem::path path, RegularFile::Opened opened)
    : path_(std::move(path)), fd_(opened.fd), problem_(std::move(opened.problem)) {}

FileWriter FileWriter::Open(const std::filesystem::path& path, RegularFile::WriteMode mode) {
    return FileWriter(path, RegularFile::OpenForWriting(path, mode));
}

FileWriter FileWriter::CreateUnique(const std::filesystem::path& pattern) {
    std::filesystem::path path = pattern;
    RegularFile::Opened opened = RegularFile::CreateUnique(path, pattern);
    return FileWriter(std::move(path), std::move(opened));
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), problem_(std::move(other.problem_)) {}

FileWriter& FileWriter::operator=(FileWriter&& other) noexcept {
    if (this != &other) {
        Close();
        path_ = std::move(other.path_);
        // Leaves the source at -1, so its destructor does not close the descriptor taken over
        // here.
        fd_ = std::exchange(other.fd_, -1);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

FileWriter::~FileWriter() { Close(); }

bool FileWriter::Write(std::string_view bytes) {
    if (!isOpen()) return false;
    while (!bytes.empty()) {
        // write may take only part of the bytes, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A result of 0 sets no errno and could repeat forever, so it is reported as EIO.
        if (written <= 0) return Failed("written", written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileWriter::Flush() {
    if (!isOpen()) return false;
    return ::fsync(fd_) == 0 || Failed("flushed", errno);
}

bool FileWriter::Close() {
    if (!isOpen()) return false;
    // Cleared before closing, so neither Failed nor the destructor closes the same number again.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 || Failed("closed", errno);
}

bool FileWriter::Failed(const char* step, int error) {
    problem_ = Cat("cannot be ", step, ": ", std::strerror(error));
    if (isOpen()) ::close(std::exchange(fd_, -1));
    return false;
}

}  // namespace platform
