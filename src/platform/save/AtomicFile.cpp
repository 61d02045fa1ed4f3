/*
 * Replaces whole files by running an ordered list of steps until one fails, and loads them by
 * trying the file and then its backup. The working names are the target path plus a suffix, so
 * they lie in the target's folder and a rename never leaves it. The order of the steps matters:
 * the new content is on disk before the backup is touched, and the backup is in place before the
 * target is replaced. Loading first clears what earlier writes left behind, then lets the caller's
 * judge decide on each candidate that could be read.
 */
#include "platform/save/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/save/FileWriter.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    // Appends with += because / would start a new path component: "save.json" and ".bak" give
    // "save.json.bak".
    fs::path result = path;
    result += suffix;
    return result;
}

// A bare file name has an empty parent path, which can be neither created nor opened as a folder,
// so "." stands in for it.
fs::path FolderOf(const fs::path& path) { return path.parent_path().empty() ? fs::path(".") : path.parent_path(); }

bool Fail(std::string_view what, const fs::path& path, int error) {
    Log::Error(Cat("file: ", what, " ", path.string(), " failed: ", std::strerror(error)));
    return false;
}

// Takes the writer by value, so the file is closed on return whatever happens. A writer that never
// opened fails at Write and still carries the reason from opening, so one log line serves both
// cases. Close is checked too, since some file systems report a write error only then.
bool WriteAndFlush(FileWriter file, std::string_view content) {
    if (file.Write(content) && file.Flush() && file.Close()) return true;
    Log::Error(Cat("file: ", file.path().string(), " ", file.problem()));
    return false;
}

bool FlushFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("opening folder", folder, errno);
    int result = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder; the rename has still happened.
    if (result != 0 && error != EINVAL && error != EROFS) return Fail("flushing folder", folder, error);
    return true;
}

// An obstacle that stays in place would otherwise log at every write of the session.
void LogOnce(const std::string& message) {
    static std::mutex mutex;
    static std::set<std::string> logged;
    std::lock_guard lock(mutex);
    if (logged.insert(message).second) Log::Error(message);
}

// Something that exists at path and is not a regular file (a folder, a pipe).
bool IsObstacle(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a symbolic link counts as an obstacle even when it
    // points to a regular file. A missing path does not count.
    const fs::file_status status = fs::symlink_status(path, error);
    return !error && fs::exists(status) && !fs::is_regular_file(status);
}

fs::path BackupStagingPath(const fs::path& path) { return WithSuffix(AtomicFile::BackupPath(path), ".tmp"); }

// Stages the file now at path as the next backup. A hard link keeps path in place meanwhile;
// a file system without links gets a copy.
bool StageBackup(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return true;
    const fs::path staging = BackupStagingPath(path);
    // A hard link cannot be made over an existing name, so a leftover staging file has to go
    // first.
    fs::remove(staging, error);
    fs::create_hard_link(path, staging, error);
    if (error) {
        error.clear();
        fs::copy_file(path, staging, fs::copy_options::overwrite_existing, error);
        if (error) return Fail("backing up", path, error.value());
    }
    return true;
}

bool InstallBackup(const fs::path& path) {
    const fs::path staging = BackupStagingPath(path);
    std::error_code error;
    // Without a staged file, as on a first write, there is nothing to install and the step
    // succeeds.
    if (!fs::exists(staging, error)) return true;
    return ::rename(staging.c_str(), AtomicFile::BackupPath(path).c_str()) == 0 || Fail("backing up", path, errno);
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& path) { return WithSuffix(path, ".tmp"); }
fs::path AtomicFile::UniqueTempPattern(const fs::path& path) { return WithSuffix(path, ".tmp-XXXXXX"); }
fs::path AtomicFile::BackupPath(const fs::path& path) { return WithSuffix(path, ".bak"); }
fs::path AtomicFile::CorruptPath(const fs::path& path, int number) {
    return WithSuffix(path, Cat(".corrupt-", number));
}

FileWriter AtomicFile::OpenTemporary(const fs::path& path) {
    FileWriter file = FileWriter::Open(TempPath(path), RegularFile::WriteMode::Replace);
    // When opening fails for another reason than an obstacle, the closed writer is returned and
    // WriteAndFlush logs its problem.
    if (file.isOpen() || !IsObstacle(TempPath(path))) return file;
    LogOnce(Cat("file: ", TempPath(path).string(), " is not a regular file; ", path.string(),
                " is written through a temporary file of a unique name instead"));
    return FileWriter::CreateUnique(UniqueTempPattern(path));
}

bool AtomicFile::BackupBlocked(const fs::path& path) {
    for (const fs::path& blocked : {BackupPath(path), BackupStagingPath(path)}) {
        if (!IsObstacle(blocked)) continue;
        LogOnce(Cat("file: ", blocked.string(), " is not a regular file; ", path.string(),
                    " is written without a backup"));
        return true;
    }
    return false;
}

std::vector<AtomicFile::Step> AtomicFile::WriteSteps(const fs::path& path, std::string content,
                                                     Backup backup) {
    // Decided while the list is built, so a blocked backup leaves out both backup steps together.
    if (backup == Backup::Keep && BackupBlocked(path)) backup = Backup::None;
    const fs::path folder = FolderOf(path);
    // The temporary file's name is known once it is made.
    auto temp = std::make_shared<fs::path>();
    std::vector<Step> steps;
    steps.push_back({"create folder", [folder] {
                         std::error_code error;
                         fs::create_directories(folder, error);
                         return error ? Fail("creating folder", folder, error.value()) : true;
                     }});
    steps.push_back({"write temporary", [path, temp, content = std::move(content)] {
                         FileWriter file = OpenTemporary(path);
                         *temp = file.path();
                         return WriteAndFlush(std::move(file), content);
                     }});
    if (backup == Backup::Keep) {
        steps.push_back({"stage backup", [path] { return StageBackup(path); }});
        steps.push_back({"install backup", [path] { return InstallBackup(path); }});
    }
    // Uses the name that "write temporary" stored, so that step must have run first. The closures
    // share one pointer, which keeps this working when the steps are copied.
    steps.push_back({"replace", [path, temp] {
                         return ::rename(temp->c_str(), path.c_str()) == 0 || Fail("replacing", path, errno);
                     }});
    // The rename changed only the folder's entry; flushing the folder makes that change last
    // through a power loss.
    steps.push_back({"flush folder", [folder] { return FlushFolder(folder); }});
    return steps;
}

bool AtomicFile::Write(const fs::path& path, std::string_view content, Backup backup) {
    for (const Step& step : WriteSteps(path, std::string(content), backup)) {
        if (!step.run()) {
            // Steps already done are not undone; this clears the temporary file and a backup that
            // was staged but not installed.
            RemoveStaleTemporaries(path);
            return false;
        }
    }
    return true;
}

std::optional<std::string> AtomicFile::ReadWhole(const fs::path& path, std::size_t maxBytes) {
    // Drops the status and the problem text: the caller cannot tell a missing file from an
    // unreadable one, and nothing is logged here.
    return RegularFile::Read(path, maxBytes).text;
}

std::optional<std::string> AtomicFile::Load(const fs::path& path, const Judge& judge, std::size_t maxBytes) {
    RemoveStaleTemporaries(path);
    for (const fs::path& candidate : {path, BackupPath(path)}) {
        RegularFile::Result file = RegularFile::Read(candidate, maxBytes);
        if (file.status == RegularFile::Status::Missing) continue;
        if (!file.text) Log::Error(Cat("file: ", candidate.string(), " ", file.problem));
        // A file without text is refused without asking judge, which therefore sees only content
        // that was read whole.
        const Verdict verdict = file.text ? judge(*file.text, candidate) : Verdict::Refuse;
        // Moving a refused file away also frees its path: the next write finds nothing there to
        // stage and so leaves the existing backup alone.
        if (verdict == Verdict::Refuse) MoveAside(candidate, "cannot be read");
        if (verdict == Verdict::TakeAndSetAside) MoveAside(candidate, "is read in part");
        if (verdict == Verdict::Refuse) continue;
        if (candidate != path) Log::Warning(Cat("file: restored ", path.string(), " from its backup"));
        return std::move(file.text);
    }
    return std::nullopt;
}

std::optional<std::string> AtomicFile::Load(const fs::path& path,
                                            const std::function<bool(const std::string&)>& accept) {
    // Capturing accept by reference is enough, because Load calls the judge only before it
    // returns.
    return Load(path, [&accept](const std::string& content, const fs::path&) {
        return accept(content) ? Verdict::Take : Verdict::Refuse;
    });
}

void AtomicFile::RemoveStaleTemporaries(const fs::path& path) {
    std::vector<fs::path> stale = {TempPath(path), BackupStagingPath(path)};
    // For "save.json" the prefix is "save.json.tmp-", 14 characters, so only names of exactly 20
    // characters that begin with it match, such as "save.json.tmp-a1B2c3". No other write of the
    // same path may be under way, since its temporary would match too.
    const std::string uniquePrefix = TempPath(path).filename().string() + "-";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == uniquePrefix.size() + 6 && name.starts_with(uniquePrefix)) stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) {
        if (IsObstacle(file)) continue;  // not ours to remove
        if (fs::remove(file, error)) Log::Info(Cat("file: removed ", file.string(), " left by an interrupted write"));
    }
}

fs::path AtomicFile::FreeCorruptPath(const fs::path& path) {
    std::error_code error;
    // Takes the lowest free number: with ".corrupt-1" and ".corrupt-2" present the result ends in
    // ".corrupt-3", and earlier copies are never overwritten.
    int number = 1;
    while (fs::exists(CorruptPath(path, number), error)) ++number;
    return CorruptPath(path, number);
}

void AtomicFile::CopyAside(const fs::path& path, std::string_view what) { SetAside(path, what, true); }

void AtomicFile::MoveAside(const fs::path& path, std::string_view what) { SetAside(path, what, false); }

void AtomicFile::SetAside(const fs::path& path, std::string_view what, bool copy) {
    const fs::path aside = FreeCorruptPath(path);
    std::error_code error;
    if (copy)
        fs::copy_file(path, aside, error);
    else
        fs::rename(path, aside, error);
    // A failure is only logged, so Load still goes on to the backup or returns the text it has
    // taken.
    if (error)
        Log::Error(Cat("file: ", path.string(), " ", what, " and could not be ", copy ? "copied" : "moved",
                       " aside: ", error.message()));
    else
        Log::Error(Cat("file: ", path.string(), " ", what, copy ? "; a copy is kept as " : "; kept as ", aside.string()));
}

}  // namespace platform
