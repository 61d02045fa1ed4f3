#pragma once
#include <cstdint>

#include "data/_DataInitGame.h"
#include "platform/di/Deps.h"

// The player's data: here only the settings switches and the level number, held in memory.
class _DataInGame {
public:
    using Dependencies = platform::Deps<const _DataInitGame&>;

    explicit _DataInGame(const _DataInitGame&) {}
    _DataInGame(const _DataInGame&) = delete;
    _DataInGame& operator=(const _DataInGame&) = delete;

    std::int32_t numCurrentLevel() const { return numCurrentLevel_; }
    void set_numCurrentLevel(std::int32_t value) { numCurrentLevel_ = value; }

    bool isSound() const { return isSound_; }
    void set_isSound(bool value) { isSound_ = value; }
    bool isVirbate() const { return isVirbate_; }
    void set_isVirbate(bool value) { isVirbate_ = value; }

private:
    std::int32_t numCurrentLevel_ = 0;
    bool isSound_ = true;
    bool isVirbate_ = true;
};
