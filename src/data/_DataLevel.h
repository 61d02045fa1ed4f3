#pragma once
#include <cstdint>

#include "data/LevelTut.h"

// Saved record of the player's progress. numCurrentLevel is 0-based (shown as the number plus
// one); levels 0 to 2 are the tutorial. The member values are the first-run values, except
// numUndo, which starts at the designer's maximum (FirstRun).
struct _DataLevel {
    bool isTutorial = false;
    std::int32_t numCurrentLevel = 0;
    std::int32_t numCoin = 0;
    std::int32_t numTextProcessingBox = 0;
    std::int32_t numUndo = 0;
    float numFloatProcessingBox = 0;
    LevelTut _levelTut = LevelTut::Begin;
    std::int32_t numMaxLevelReach = 0;

    static _DataLevel FirstRun(std::int32_t numMaxUndo) {
        _DataLevel record;
        record.numUndo = numMaxUndo;
        return record;
    }

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("isTutorial", isTutorial);
        v.Field("numCurrentLevel", numCurrentLevel);
        v.Field("numCoin", numCoin);
        v.Field("numTextProcessingBox", numTextProcessingBox);
        v.Field("numUndo", numUndo);
        v.Field("numFloatProcessingBox", numFloatProcessingBox);
        v.Field("_levelTut", _levelTut);
        v.Field("numMaxLevelReach", numMaxLevelReach);
    }

    bool operator==(const _DataLevel&) const = default;
};
