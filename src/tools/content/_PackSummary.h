#pragma once
#include <string>

#include "board/_ListDataLevel.h"

// One line that tells how hard a pack is: colours, capacities, tube counts and kinds of start.
class _PackSummary {
public:
    static std::string Describe(const _ListDataLevel& pack);
    // The number of colours of a level whose colours each fill one tube.
    static int Colours(const _DataJsonLevel& level);
};
