/*
 * Loads the recorded solution of one level from the proof file of its hundred, for board tests to
 * replay.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/content/_LevelProofFile.h"
#include "platform/engine/AssetRoot.h"

// The winning moves shipped for a level number (3 is the first pack entry).
inline std::vector<_LevelMove> ProofOf(int numLevel) {
    // Level 402 gives 399, so pack 3, file level300_399.proof and entry 99. Parse errors fail the
    // test and yield no moves; at() throws on a short file.
    const int pack = (numLevel - 3) / 100;
    const std::filesystem::path path = platform::AssetRoot::ResourcesFolder() / "Levels" /
                                       ("level" + std::to_string(pack * 100) + "_" + std::to_string(pack * 100 + 99) +
                                        ".proof");
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const auto proofs = _LevelProofFile::Parse(text.str(), error);
    EXPECT_TRUE(proofs) << path << ": " << error;
    return proofs ? proofs->at(static_cast<size_t>((numLevel - 3) % 100)) : std::vector<_LevelMove>{};
}
