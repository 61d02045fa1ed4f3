/*
 * Converts winning move lists to lines of text and back. Parse cuts the text into lines and gives
 * each non-comment line to ParseLine, which uses ReadIndex to consume one number at a time from
 * the front.
 */
#include "tools/content/_LevelProofFile.h"

#include <charconv>

#include "platform/core/Log.h"

namespace {
// Moves `text` past the number only on success. An empty text, a non-digit or a value too big for
// int fails; from_chars accepts a minus sign, hence the check for negatives.
bool ReadIndex(std::string_view& text, int& value) {
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || value < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return true;
}
}  // namespace

std::string _LevelProofFile::Write(const Proofs& proofs) {
    std::string text = "# winning moves of each pack entry, one line per entry: from-to tube indices\n";
    for (const std::vector<_LevelMove>& moves : proofs) {
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (i > 0) text += ' ';
            text += platform::Cat(moves[i].from, '-', moves[i].to);
        }
        text += '\n';
    }
    return text;
}

// A blank line is an entry with no moves, not a skipped line, so entries keep their place.
std::optional<_LevelProofFile::Proofs> _LevelProofFile::Parse(std::string_view text, std::string& error) {
    Proofs proofs;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline takes all the remaining text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.front() == '#') continue;
        std::optional<std::vector<_LevelMove>> moves = ParseLine(line);
        if (!moves) {
            error = platform::Cat("line ", lineNumber, " is not a list of from-to moves");
            return std::nullopt;
        }
        proofs.push_back(std::move(*moves));
    }
    return proofs;
}

std::optional<std::vector<_LevelMove>> _LevelProofFile::ParseLine(std::string_view line) {
    std::vector<_LevelMove> moves;
    while (!line.empty()) {
        _LevelMove move;
        // For "3-5", the first read stops at the dash and leaves "-5"; the dash must go before the
        // second read, or it would be taken as a sign.
        if (!ReadIndex(line, move.from) || line.empty() || line.front() != '-') return std::nullopt;
        line.remove_prefix(1);
        if (!ReadIndex(line, move.to)) return std::nullopt;
        moves.push_back(move);
        if (line.empty()) break;
        // Exactly one space separates moves, and a trailing space is refused.
        if (line.front() != ' ' || line.size() == 1) return std::nullopt;
        line.remove_prefix(1);
    }
    return moves;
}
