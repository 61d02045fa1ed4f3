#pragma once
#include <cstdint>

#include "data/LevelTut.h"

// The player's data between launches (stand-in: the values the board reads, in memory).
class _DataInGame {
public:
    _DataInGame() = default;
    _DataInGame(const _DataInGame&) = delete;
    _DataInGame& operator=(const _DataInGame&) = delete;

    std::int32_t numCurrentLevel() const { return _numCurrentLevel; }
    void set_numCurrentLevel(std::int32_t value) { _numCurrentLevel = value; }
    LevelTut levelTut() const { return _levelTut; }
    void set_levelTut(LevelTut value) { _levelTut = value; }
    bool isSound() const { return _isSound; }
    void set_isSound(bool value) { _isSound = value; }
    bool isVirbate() const { return _isVirbate; }
    void set_isVirbate(bool value) { _isVirbate = value; }

private:
    std::int32_t _numCurrentLevel = 0;
    LevelTut _levelTut = LevelTut::Begin;
    bool _isSound = true;
    bool _isVirbate = true;
};
