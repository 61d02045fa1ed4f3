#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/FileWriter.h"
#include "platform/save/RegularFile.h"

namespace platform {

// Whole-file writes that a kill at any instant cannot break, and reads that recover.
//
// A write puts the content into "name.tmp" in the same folder, flushes it to disk, keeps the
// current file as "name.bak" (a hard link, so the current file is never missing) and renames
// the temporary file over the current one. A load ignores stale temporary files, moves a file
// that cannot be read or is not accepted aside as "name.corrupt-<n>" (kept for the player),
// tries the backup, and only then reports that there is nothing. Only regular files are read.
//
// A folder or other non-file in the way of the temporary file or the backup does not stop the
// write: the content goes through a temporary file of a unique name ("name.tmp-XXXXXX"), or
// without a backup (logged once).
class AtomicFile {
public:
    enum class Backup { Keep, None };

    // What a loader makes of a file's content.
    enum class Verdict {
        Take,
        TakeAndSetAside,  // usable in part: taken, and the original is kept aside for the player
        Refuse,
    };

    struct Step {
        const char* name;
        std::function<bool()> run;
    };

    // Logs and returns false when the file could not be written; the old file then stands.
    static bool Write(const std::filesystem::path& path, std::string_view content,
                      Backup backup = Backup::Keep);

    // The steps of one write, in order; Write runs them until one fails. Running only some
    // of them stands for a kill at that instant.
    static std::vector<Step> WriteSteps(const std::filesystem::path& path, std::string content,
                                        Backup backup);

    // The content of the file or, failing that, of its backup, as long as judge() takes it;
    // judge() is told which of the two it reads.
    using Judge = std::function<Verdict(const std::string& content, const std::filesystem::path& candidate)>;
    static std::optional<std::string> Load(const std::filesystem::path& path, const Judge& judge,
                                           std::size_t maxBytes = RegularFile::kDefaultMaxBytes);
    static std::optional<std::string> Load(const std::filesystem::path& path,
                                           const std::function<bool(const std::string&)>& accept);

    // Nothing when the path is not a regular file of at most maxBytes (see RegularFile).
    static std::optional<std::string> ReadWhole(const std::filesystem::path& path,
                                                std::size_t maxBytes = RegularFile::kDefaultMaxBytes);

    static std::filesystem::path TempPath(const std::filesystem::path& path);
    // The pattern of the unique temporary names used while something other than a file stands at TempPath.
    static std::filesystem::path UniqueTempPattern(const std::filesystem::path& path);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    static std::filesystem::path CorruptPath(const std::filesystem::path& path, int number);
    // Copies the file to the next free CorruptPath, for the player, before a reader that took
    // it only in part writes over it; logged with the copy's name.
    static void CopyAside(const std::filesystem::path& path, std::string_view what);

private:
    static FileWriter OpenTemporary(const std::filesystem::path& path);
    static bool BackupBlocked(const std::filesystem::path& path);
    static void RemoveStaleTemporaries(const std::filesystem::path& path);
    static void MoveAside(const std::filesystem::path& path, std::string_view what);
    // Moves or copies the file to the next free CorruptPath, logged with the new name.
    static void SetAside(const std::filesystem::path& path, std::string_view what, bool copy);
    static std::filesystem::path FreeCorruptPath(const std::filesystem::path& path);
};

}  // namespace platform
