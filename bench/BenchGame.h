/*
 * Picks one demanding level and hosts a running game for benchmarks to step. LargestShippedLevel
 * scans the packs on its first call and hands out the same cached result afterwards, so a
 * benchmark should call it before its timed loop. BenchGame points the data folder and default
 * save file at a new temporary directory, then builds the engine, the services and the scene in
 * that order. Its accessors lend references that end with the object, and its destructor undoes
 * the set-up in reverse.
 */
#pragma once
// What the board and render benchmarks share: the largest shipped level, and the game's own
// scene running headless on a throwaway data folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "board/_FileLevel.h"
#include "board/_LevelPackReader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/sdk/TestServices.h"
#include "startup/GameScene.h"

inline size_t BallCount(const _DataJsonLevel& level) {
    size_t balls = 0;
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels) balls += tube.dataBallInLevels.size();
    return balls;
}

struct ShippedLevel {
    _DataJsonLevel level;
    int numLevel = 0;
};

// The shipped level with the most balls, then the most tubes, and its level number.
inline const ShippedLevel& LargestShippedLevel() {
    static const ShippedLevel largest = [] {
        const _FileLevel fileLevel = *_FileLevel::Load(_FileLevel::AssetPath());
        ShippedLevel best;
        // Numbers run on across packs, starting at 3 for the first level of pack 0. If that pack
        // holds 100 levels, pack 1 starts at 103.
        int numLevel = 3;
        for (int p = 0; p < fileLevel.PackCount(); ++p) {
            const std::optional<_ListDataLevel> pack = _LevelPackReader::ReadListed(fileLevel, p);
            // value() throws when a pack could not be read, so a failed pack stops the scan
            // instead of shifting the numbers of all later levels.
            for (const _DataJsonLevel& level : pack.value().data) {
                const size_t balls = BallCount(level), bestBalls = BallCount(best.level);
                // Both comparisons are strict, so the earliest level wins a full tie: 40 balls in
                // 12 tubes gives way to 40 in 13, but not to another 40 in 12.
                if (balls > bestBalls ||
                    (balls == bestBalls && level.dataTubeInLevels.size() > best.level.dataTubeInLevels.size()))
                    best = {level, numLevel};
                ++numLevel;
            }
        }
        return best;
    }();
    return largest;
}

// The game's scene started headless with the test doubles on a throwaway data folder.
class BenchGame {
public:
    BenchGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "huetubes-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the string must be writable and
        // afterwards holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        platform::DataFolder::Use(folder_);
        platform::SaveFile::Default().Open(folder_ / platform::SaveFile::kFileName);
        platform::Log::SetEchoToStderr(false);
        engine_ = std::make_unique<platform::Engine>();
        services_ = std::make_unique<platform::TestServices>(*engine_);
        game_ = std::make_unique<GameScene>(*engine_);
        game_->Start();
    }
    ~BenchGame() {
        // The scene and the services were built on a reference to the engine, so they go before
        // it. The folder is deleted last, once nothing built on it remains.
        game_.reset();
        services_.reset();
        engine_.reset();
        platform::Log::SetEchoToStderr(true);
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument rather than
        // throwing out of the destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    platform::Engine& engine() { return *engine_; }
    platform::Scene& scene() { return engine_->scene(); }
    platform::Container& container() { return game_->container(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<platform::TestServices> services_;
    std::unique_ptr<GameScene> game_;
};
