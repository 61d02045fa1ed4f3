/*
 * Opens a path without blocking, checks through the open descriptor that it is a regular file
 * within the limit, then reads it whole into memory. A failure becomes a status with a problem
 * text, and nothing partial is returned: text is set only once the end of the file is reached.
 */
#include "platform/save/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

namespace {

RegularFile::Result Refused(RegularFile::Status status, std::string problem) {
    return {status, std::nullopt, std::move(problem)};
}

RegularFile::Result TooLarge(std::size_t maxBytes) {
    return Refused(RegularFile::Status::TooLarge, Cat("is larger than the limit of ", maxBytes, " bytes"));
}

RegularFile::Result Unreadable(int error) {
    const auto status = error == ENOENT ? RegularFile::Status::Missing : RegularFile::Status::Unreadable;
    return Refused(status, Cat("cannot be read: ", std::strerror(error)));
}

// Reads at most maxBytes + 1 bytes, so that a file that grew since fstat is still caught.
RegularFile::Result ReadOpen(int fd, std::size_t maxBytes) {
    std::string text;
    char buffer[1 << 16];
    // With a limit of 10, a text of 10 bytes loops once more to see the end of the file, while 11
    // bytes leave the loop as TooLarge.
    while (text.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it got a byte, so trying again loses nothing.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Unreadable(errno);
        if (got == 0) return {RegularFile::Status::Read, std::move(text), {}};
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return TooLarge(maxBytes);
}

}  // namespace

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Unreadable(errno);
    struct stat info {};
    Result result;
    // Each branch builds its result before the close below, which could overwrite errno.
    if (::fstat(fd, &info) != 0)
        result = Unreadable(errno);
    else if (!S_ISREG(info.st_mode))
        result = Refused(Status::NotRegular, "cannot be read: it is not a regular file");
    else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        result = TooLarge(maxBytes);
    else
        result = ReadOpen(fd, maxBytes);
    ::close(fd);
    return result;
}

}  // namespace platform
