#include "platform/save/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr const char* kNotRegular = "it is not a regular file";
constexpr int kNotRegularError = -1;  // in place of an error number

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

// The one check of every file the engine opens: fstat after the open, so that what was checked
// is what was opened. Returns the error number, or 0 with info filled for a regular file.
int CheckRegular(int fd, struct stat& info) {
    if (::fstat(fd, &info) != 0) return errno;
    return S_ISREG(info.st_mode) ? 0 : kNotRegularError;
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

RegularFile::Opened Writable(int fd, int openError) {
    // A symbolic link (refused by O_NOFOLLOW), a folder, or a pipe nobody reads (O_NONBLOCK).
    if (fd < 0 && (openError == ELOOP || openError == EISDIR || openError == ENXIO)) openError = kNotRegularError;
    struct stat info {};
    const int error = fd < 0 ? openError : CheckRegular(fd, info);
    if (error == 0) return {fd, {}};
    if (fd >= 0) ::close(fd);
    return {-1, Cat("cannot be written: ", error == kNotRegularError ? kNotRegular : std::strerror(error))};
}

}  // namespace

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Unreadable(errno);
    struct stat info {};
    Result result;
    if (const int error = CheckRegular(fd, info); error == kNotRegularError)
        result = Refused(Status::NotRegular, Cat("cannot be read: ", kNotRegular));
    else if (error != 0)
        result = Unreadable(error);
    else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        result = TooLarge(maxBytes);
    else
        result = ReadOpen(fd, maxBytes);
    ::close(fd);
    return result;
}

RegularFile::Opened RegularFile::OpenForWriting(const std::filesystem::path& path, WriteMode mode) {
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC |
                      (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0644);
    return Writable(fd, errno);
}

RegularFile::Opened RegularFile::CreateUnique(std::filesystem::path& path, const std::filesystem::path& pattern) {
    std::string name = pattern.string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    const int error = errno;
    if (fd < 0) return Writable(fd, error);
    ::fchmod(fd, 0644);  // as the file it stands in for, not mkstemp's 0600
    path = name;
    return Writable(fd, 0);
}

}  // namespace platform
