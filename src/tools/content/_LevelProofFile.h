#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/_LevelMove.h"

// The text file shipped beside a pack that proves each entry can be won: one line per entry,
// in entry order, of moves written "from-to" (tube indices) and separated by spaces. Lines
// starting with '#' are comments.
class _LevelProofFile {
public:
    using Proofs = std::vector<std::vector<_LevelMove>>;

    static std::string Write(const Proofs& proofs);
    // Nothing, with `error` naming the line, when the text is not of this form.
    static std::optional<Proofs> Parse(std::string_view text, std::string& error);

private:
    static std::optional<std::vector<_LevelMove>> ParseLine(std::string_view line);
};
