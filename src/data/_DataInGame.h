#pragma once
#include <cstdint>

// The player's data between launches. Only the level number and the tutorial flag that level
// choice reads are here, in memory; the saved records come with the player-data store.
class _DataInGame {
public:
    bool isTutorial() const { return _numCurrentLevel < 3; }
    std::int32_t numCurrentLevel() const { return _numCurrentLevel; }
    void set_numCurrentLevel(std::int32_t value) { _numCurrentLevel = value; }

private:
    std::int32_t _numCurrentLevel = 0;
};
