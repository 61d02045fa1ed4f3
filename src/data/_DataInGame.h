#pragma once
#include <cstdint>

#include "data/_DataInitGame.h"
#include "platform/di/Deps.h"

// The player's data between launches (stand-in: the level numbers only, kept in memory).
class _DataInGame {
public:
    using Dependencies = platform::Deps<const _DataInitGame&>;

    explicit _DataInGame(const _DataInitGame&) {}
    _DataInGame(const _DataInGame&) = delete;
    _DataInGame& operator=(const _DataInGame&) = delete;

    std::int32_t numCurrentLevel() const { return _numCurrentLevel; }
    // Also raises numMaxLevelReach to the new level when it is higher.
    void set_numCurrentLevel(std::int32_t value) {
        _numCurrentLevel = value;
        if (_numMaxLevelReach < value) _numMaxLevelReach = value;
    }
    std::int32_t numMaxLevelReach() const { return _numMaxLevelReach; }

private:
    std::int32_t _numCurrentLevel = 0;
    std::int32_t _numMaxLevelReach = 0;
};
