#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one folder every asset of the game is read from: designer data under "data", packaged
// resources (art, sounds, level packs, fonts) under "Resources". Chosen once at start, in this
// order: an explicit folder (--assets), else $HUETUBES_ASSETS, else "assets" beside the
// executable, else the install prefix's share/huetubes (found from the executable's bin
// folder), else the source tree the program was built from (for a build folder).
class AssetRoot {
public:
    static constexpr const char* kEnvironmentVariable = "HUETUBES_ASSETS";

    struct Candidate {
        std::filesystem::path folder;
        std::string origin;  // for log lines, e.g. "beside the executable"
    };

    // Chooses the root and uses it. Nothing (logged, naming the folder) when a folder named by
    // option or environment does not hold the assets, or when no candidate does.
    static std::optional<std::filesystem::path> Resolve(const std::string& explicitFolder = {});

    // The first candidate that holds the assets (else logged); the executable's folder is a
    // parameter for tests.
    static std::optional<Candidate> Choose(const std::string& explicitFolder, const std::filesystem::path& executableFolder);
    static std::vector<Candidate> Candidates(const std::string& explicitFolder, const std::filesystem::path& executableFolder);
    // A folder with both "data" and "Resources" in it.
    static bool HoldsAssets(const std::filesystem::path& folder);

    // The root in use, found on first use (quietly, but for errors) when the program did not
    // resolve it.
    static const std::filesystem::path& Current();
    static void Use(std::filesystem::path folder);

    // A designer data file, by name.
    static std::filesystem::path DataFile(std::string_view fileName) { return Current() / "data" / fileName; }
    static std::filesystem::path ResourcesFolder() { return Current() / "Resources"; }
};

}  // namespace platform
