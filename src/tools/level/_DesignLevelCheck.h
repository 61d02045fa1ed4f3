#pragma once
#include <string>
#include <vector>

#include "board/_ListDataLevel.h"

// What a level made with the authoring tools must be before anything is written: what the
// game's pack reader accepts (capacity 3 to 6, a tube at least, no tube over the capacity,
// colours 0 to 15), at least one ball, and each colour's count equal to the capacity.
class _DesignLevelCheck {
public:
    // The first problem, naming the entry (and `names[k]`, the level's name, when given), or empty.
    static std::string Problem(const _ListDataLevel& pack, const std::vector<std::string>& names = {});

private:
    static std::string LevelProblem(const _DataJsonLevel& level);
};
