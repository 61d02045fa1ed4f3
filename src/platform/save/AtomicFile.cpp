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

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

bool Fail(std::string_view what, const fs::path& path, int error) {
    Log::Error(Cat("file: ", what, " ", path.string(), " failed: ", std::strerror(error)));
    return false;
}

bool WriteAndFlush(const fs::path& path, std::string_view content) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("creating", path, errno);
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            int error = written < 0 ? errno : EIO;
            ::close(fd);
            return Fail("writing", path, error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        return Fail("flushing", path, error);
    }
    if (::close(fd) != 0) return Fail("closing", path, errno);
    return true;
}

bool FlushFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("opening folder", folder, errno);
    int result = ::fsync(fd);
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
    if (!fs::exists(staging, error)) return true;
    return ::rename(staging.c_str(), AtomicFile::BackupPath(path).c_str()) == 0 || Fail("backing up", path, errno);
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& path) { return WithSuffix(path, ".tmp"); }
fs::path AtomicFile::AlternateTempPath(const fs::path& path) { return WithSuffix(path, ".tmp-2"); }
fs::path AtomicFile::BackupPath(const fs::path& path) { return WithSuffix(path, ".bak"); }
fs::path AtomicFile::CorruptPath(const fs::path& path, int number) {
    return WithSuffix(path, Cat(".corrupt-", number));
}

fs::path AtomicFile::UsableTempPath(const fs::path& path) {
    if (!IsObstacle(TempPath(path))) return TempPath(path);
    LogOnce(Cat("file: ", TempPath(path).string(), " is not a regular file; ", path.string(), " is written through ",
                AlternateTempPath(path).string(), " instead"));
    return AlternateTempPath(path);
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
    const fs::path temp = UsableTempPath(path);
    if (backup == Backup::Keep && BackupBlocked(path)) backup = Backup::None;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::vector<Step> steps;
    steps.push_back({"create folder", [folder] {
                         std::error_code error;
                         fs::create_directories(folder, error);
                         return error ? Fail("creating folder", folder, error.value()) : true;
                     }});
    steps.push_back({"write temporary", [temp, content = std::move(content)] {
                         return WriteAndFlush(temp, content);
                     }});
    if (backup == Backup::Keep) {
        steps.push_back({"stage backup", [path] { return StageBackup(path); }});
        steps.push_back({"install backup", [path] { return InstallBackup(path); }});
    }
    steps.push_back({"replace", [path, temp] {
                         return ::rename(temp.c_str(), path.c_str()) == 0 ||
                                Fail("replacing", path, errno);
                     }});
    steps.push_back({"flush folder", [folder] { return FlushFolder(folder); }});
    return steps;
}

bool AtomicFile::Write(const fs::path& path, std::string_view content, Backup backup) {
    for (const Step& step : WriteSteps(path, std::string(content), backup)) {
        if (!step.run()) {
            std::error_code ignored;
            fs::remove(UsableTempPath(path), ignored);
            return false;
        }
    }
    return true;
}

std::optional<std::string> AtomicFile::ReadWhole(const fs::path& path, std::size_t maxBytes) {
    return RegularFile::Read(path, maxBytes).text;
}

std::optional<std::string> AtomicFile::Load(const fs::path& path, const Judge& judge, std::size_t maxBytes) {
    RemoveStaleTemporaries(path);
    for (const fs::path& candidate : {path, BackupPath(path)}) {
        RegularFile::Result file = RegularFile::Read(candidate, maxBytes);
        if (file.status == RegularFile::Status::Missing) continue;
        if (!file.text) Log::Error(Cat("file: ", candidate.string(), " ", file.problem));
        const Verdict verdict = file.text ? judge(*file.text, candidate) : Verdict::Refuse;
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
    return Load(path, [&accept](const std::string& content, const fs::path&) {
        return accept(content) ? Verdict::Take : Verdict::Refuse;
    });
}

void AtomicFile::RemoveStaleTemporaries(const fs::path& path) {
    std::error_code error;
    for (const fs::path& stale : {TempPath(path), AlternateTempPath(path), BackupStagingPath(path)}) {
        if (IsObstacle(stale)) continue;  // not ours to remove
        if (fs::remove(stale, error)) Log::Info(Cat("file: removed ", stale.string(), " left by an interrupted write"));
    }
}

fs::path AtomicFile::FreeCorruptPath(const fs::path& path) {
    std::error_code error;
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
    if (error)
        Log::Error(Cat("file: ", path.string(), " ", what, " and could not be ", copy ? "copied" : "moved",
                       " aside: ", error.message()));
    else
        Log::Error(Cat("file: ", path.string(), " ", what, copy ? "; a copy is kept as " : "; kept as ", aside.string()));
}

}  // namespace platform
