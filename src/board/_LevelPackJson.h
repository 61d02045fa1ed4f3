#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "board/_ListDataLevel.h"

// The JSON text of a level pack: one object per record, members in declaration order, every
// member present, colours as plain numbers, tube positions as {"x","y"} with whole values.
class _LevelPackJson {
public:
    // Compact text, or indented by `indent` spaces when it is 0 or more.
    static std::string Write(const _ListDataLevel& pack, int indent = -1);
    // Reads a pack strictly and validates every level: a capacity of 3 to 6, at least one tube,
    // no tube over the capacity, colours 0 to 15. Nothing, with `error` naming the entry and
    // member, when the text is not such a pack.
    static std::optional<_ListDataLevel> Parse(std::string_view text, std::string& error);
};
