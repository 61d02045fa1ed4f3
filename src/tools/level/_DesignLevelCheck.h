#pragma once
#include <string>
#include <vector>

#include "board/_ListDataLevel.h"
#include "tools/level/_DesignLevel.h"

// What a level made with the authoring tools must be before anything is written. The
// designer's own rules answer first, in the designer's terms: no tube over the capacity the
// designer set, at least one ball, and each colour's count equal to the capacity. Then what the
// game's pack reader accepts (capacity 3 to 6, a tube at least, no more tubes than the layout
// places, colours 0 to 15).
class _DesignLevelCheck {
public:
    // The first problem, naming the entry and the level it was converted from (`levels[k]`
    // for entry k), or empty.
    static std::string Problem(const _ListDataLevel& pack, const std::vector<const _DesignLevel*>& levels);

private:
    static std::string DesignProblem(const _DesignLevel& level, const _DataJsonLevel& data);
    static std::string ReaderProblem(const _DataJsonLevel& data);
};
