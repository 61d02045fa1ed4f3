#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/_ListDataLevel.h"

// The JSON text of a level pack: the engine's form of plain records, members in declaration
// order and every member present, colours as plain numbers, tube positions as {"x","y"}.
class _LevelPackJson {
public:
    // Compact text, or indented by `indent` spaces when it is 0 or more.
    static std::string Write(const _ListDataLevel& pack, int indent = -1);
    // Reads a pack strictly and validates every level: a capacity of 3 to 6, one tube to as many
    // as the layout places, no tube over the capacity, colours 0 to 15, at least one ball and
    // every colour's count a multiple of the capacity (else the level cannot be won). Nothing, with `error` naming the entry and
    // member, when the text is not such a pack.
    static std::optional<_ListDataLevel> Parse(std::string_view text, std::string& error);
    // The first rule of a pack that a read pack breaks, or empty.
    static std::string Problem(const _ListDataLevel& pack);

private:
    static std::string LevelProblem(const _DataJsonLevel& level, const std::string& where);
    static std::string WinProblem(const std::array<int, kCountIdOfBall>& countOfColour, int capacity,
                                  const std::string& where);
};
