#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/_ListDataLevel.h"
#include "tools/content/_LevelProofFile.h"
#include "tools/content/_PackChecker.h"

// The content program's commands; each returns the process exit code and reports to `out`.
class _ContentTool {
public:
    static constexpr std::uint64_t kShippedSeed = 20240601;
    static constexpr int kShippedPackCount = 10;

    explicit _ContentTool(std::ostream& out) : out_(out) {}

    // Generates the packs, their proofs and the pack list under assetDir.
    int Generate(std::uint64_t seed, int packCount, const std::filesystem::path& assetDir);
    // Writes a pack file's levels as JSON.
    int Dump(const std::filesystem::path& packFile, int indent);
    // Checks pack files and every pack file in the given folders, with their proofs when present.
    int CheckPaths(const std::vector<std::filesystem::path>& paths);
    // Checks every pack of a pack list, read as the game reads it (counts included).
    int CheckList(const std::filesystem::path& listFile, const std::filesystem::path& resourcesRoot);

private:
    void CheckPack(_PackChecker& checker, const std::string& name, const _ListDataLevel& pack,
                   const std::filesystem::path& packFile);
    std::optional<_LevelProofFile::Proofs> ReadProof(const std::filesystem::path& packFile);
    int Finish(const _PackChecker& checker, double seconds);

    std::ostream& out_;
    std::vector<std::string> readFailures_;
};
