/*
 * Chooses the asset folder and keeps it for the whole process. Candidates lists the places in
 * order of preference, Choose takes the first that holds assets, and Resolve stores that choice
 * through Use. Current runs the same search itself when nothing has been stored yet.
 */
#include "platform/engine/AssetRoot.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& CurrentRoot() {
    static std::optional<fs::path> root;
    return root;
}

fs::path ExecutableFolder() {
    // The link names the running program on Linux. If it cannot be read, the empty path makes
    // Candidates leave out the places relative to the executable.
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

}  // namespace

std::vector<AssetRoot::Candidate> AssetRoot::Candidates(const std::string& explicitFolder,
                                                        const fs::path& executableFolder) {
    // A named folder is the sole candidate, so a mistyped name is reported instead of silently
    // falling back to other assets.
    if (!explicitFolder.empty()) return {{explicitFolder, "named by --assets"}};
    const char* fromEnvironment = std::getenv(kEnvironmentVariable);
    // A variable set to an empty string counts as unset.
    if (fromEnvironment && *fromEnvironment) return {{fromEnvironment, Cat("named by ", kEnvironmentVariable)}};
    std::vector<Candidate> candidates;
    if (!executableFolder.empty()) {
        candidates.push_back({executableFolder / "assets", "beside the executable"});
        candidates.push_back({(executableFolder / HUETUBES_ASSETS_FROM_BIN).lexically_normal(), "in the install prefix"});
    }
    candidates.push_back({HUETUBES_SOURCE_ASSET_DIR, "in the source tree"});
    return candidates;
}

bool AssetRoot::HoldsAssets(const fs::path& folder) {
    // The error_code overloads report a missing or unreadable folder as false instead of throwing.
    std::error_code error;
    return fs::is_directory(folder / "data", error) && fs::is_directory(folder / "Resources", error);
}

std::optional<AssetRoot::Candidate> AssetRoot::Choose(const std::string& explicitFolder,
                                                      const fs::path& executableFolder) {
    const std::vector<Candidate> candidates = Candidates(explicitFolder, executableFolder);
    for (const Candidate& candidate : candidates)
        if (HoldsAssets(candidate.folder)) return candidate;
    // A single candidate is either a named folder or, when the executable's folder is unknown, the
    // source tree.
    if (candidates.size() == 1)
        Log::Error(Cat("assets: ", candidates.front().folder.string(), " (", candidates.front().origin,
                       ") holds no data and Resources folders"));
    else
        Log::Error("assets: found neither beside the executable, nor in the install prefix, nor in the source tree");
    return std::nullopt;
}

std::optional<fs::path> AssetRoot::Resolve(const std::string& explicitFolder) {
    const std::optional<Candidate> found = Choose(explicitFolder, ExecutableFolder());
    // On failure the stored root stays as it was.
    if (!found) return std::nullopt;
    Log::Info(Cat("assets: ", found->folder.string(), " (", found->origin, ")"));
    Use(found->folder);
    return found->folder;
}

const fs::path& AssetRoot::Current() {
    std::optional<fs::path>& root = CurrentRoot();
    if (!root) {
        const std::optional<Candidate> found = Choose({}, ExecutableFolder());
        // The source folder is stored even when the search failed, so there is a path to return
        // and the search is not repeated on the next call.
        root = found ? found->folder : fs::path(HUETUBES_SOURCE_ASSET_DIR);
    }
    return *root;
}

void AssetRoot::Use(fs::path folder) { CurrentRoot() = std::move(folder); }

}  // namespace platform
