#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/_FileLevel.h"
#include "tools/content/_GeneratedPack.h"

// Where the shipped content lives and how it is named: pack p covers entries 100p to 100p+99
// and is Resources/Levels/level<first>_<last>.bytes, with its proof beside it as .proof; the
// pack list is data/FileLevel.json. Paths in the pack list are resource paths.
class _ContentFiles {
public:
    static constexpr const char* kPackFolder = "Levels";
    static constexpr const char* kPackExtension = ".bytes";
    static constexpr const char* kProofExtension = ".proof";

    static std::string PackResourcePath(int firstEntry, int entryCount);
    static std::filesystem::path ProofPathFor(const std::filesystem::path& packFile);

    // Writes every pack with its proof under assetDir/Resources/Levels (removing packs of an
    // earlier, longer run) and the pack list assetDir/data/FileLevel.json. Each pack's IV comes
    // from the seed, so the same seed and key write the same bytes. False, with a log line,
    // when a file cannot be written.
    static bool Write(const std::vector<_GeneratedPack>& packs, const std::filesystem::path& assetDir,
                      std::string_view key, std::uint64_t seed);
    static _FileLevel ListFor(const std::vector<_GeneratedPack>& packs);

private:
    static void RemoveOldPacks(const std::filesystem::path& folder, const _FileLevel& keep);
};
