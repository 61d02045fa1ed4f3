#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reads the whole of a regular file, up to a size limit. Anything else at the path (a folder,
// a pipe, a device) is refused without being read, so that a pipe cannot block the game.
class RegularFile {
public:
    // Big enough for every file the game reads; level packs are the largest at a few hundred kB.
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{16} << 20;

    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };

    struct Result {
        Status status = Status::Missing;
        std::optional<std::string> text;  // set when status is Read
        std::string problem;               // for a log line after the file's name, e.g. "cannot be read: it is not a regular file"
    };

    static Result Read(const std::filesystem::path& path, std::size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace platform
