#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The engine's one way to open a file. Reads take the whole of a regular file, up to a size
// limit; writes open a regular file, never through a symbolic link. Anything else at the path (a
// folder, a pipe, a device) is refused without being read or written, and no open ever blocks, so
// that a pipe cannot hang the game.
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

    // Replace empties the file, Append writes after its end; either creates a missing file.
    enum class WriteMode { Replace, Append };

    struct Opened {
        int fd = -1;          // open for writing when >= 0; the caller closes it
        std::string problem;  // when refused, for a log line after the file's name, e.g. "cannot be written: it is not a regular file"
    };

    static Opened OpenForWriting(const std::filesystem::path& path, WriteMode mode);
    // A new file of its own unique name, pattern ending in "XXXXXX" (see mkstemp); path is set to it.
    static Opened CreateUnique(std::filesystem::path& path, const std::filesystem::path& pattern);
};

}  // namespace platform
