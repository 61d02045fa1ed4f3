/*
 * Lays out a label greedily: Words splits the runs at spaces and newlines, FittedWords breaks up
 * words too wide for a line, and Lines adds the results one by one until the next would pass the
 * width. LineBuilder does the joining and measuring for both of the later steps, so they agree on
 * what fits. Pieces carry their run's index throughout, which is how the font size is found when
 * measuring.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>

#include "platform/engine/ui/Label.h"

namespace platform {
namespace {

// A word: the stretches of one or more runs between two spaces.
struct Word {
    std::vector<TextLayout::Piece> pieces;
    bool breaksBefore = false;  // a "\n" stands before it
    size_t spaceRun = 0;        // the run of the space before it
};

// Starts with one word, so empty text still yields an empty one. Two spaces in a row yield an
// empty word between them, which keeps the second space in the line.
std::vector<Word> Words(const Label& label) {
    std::vector<Word> words(1);
    const auto& runs = label.runs();
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char ch : runs[r].text) {
            if (ch == ' ' || ch == '\n') {
                words.emplace_back();
                words.back().breaksBefore = ch == '\n';
                words.back().spaceRun = r;
                continue;
            }
            auto& pieces = words.back().pieces;
            // A change of run inside a word starts a new piece, not a new word, so a style change
            // alone is no place to wrap.
            if (pieces.empty() || pieces.back().run != r) pieces.push_back({.run = r, .text = {}});
            pieces.back().text += ch;
        }
    }
    return words;
}

void AppendWord(Word& word, const Word& more) {
    for (const TextLayout::Piece& piece : more.pieces) {
        if (!word.pieces.empty() && word.pieces.back().run == piece.run)
            word.pieces.back().text += piece.text;
        else
            word.pieces.push_back(piece);
    }
}

// Keeps references to the label and the measure, so both must outlive it.
class LineBuilder {
public:
    LineBuilder(const Label& label, float fontScale, const TextLayout::Measure& measure)
        : label_(label), fontScale_(fontScale), measure_(measure) {}

    // The line with the word added after a space (none when the line is empty); only the
    // pieces that changed are measured again.
    TextLayout::Line With(TextLayout::Line line, const Word& word) const {
        // The last piece may grow when the space or word shares its run, so measuring restarts
        // there. Of three pieces, the first two keep their sizes.
        const size_t firstChanged = line.pieces.empty() ? 0 : line.pieces.size() - 1;
        if (!line.pieces.empty()) Append(line, word.spaceRun, " ");
        for (const TextLayout::Piece& piece : word.pieces) Append(line, piece.run, piece.text);
        return Measured(std::move(line), firstChanged);
    }

    TextLayout::Line Measured(TextLayout::Line line, size_t firstChanged = 0) const {
        line.width = 0;
        // Starting from the label's own font height gives a blank line its height and keeps a line
        // of smaller runs from being lower than that.
        line.height = EmptyHeight();
        for (size_t n = 0; n < line.pieces.size(); ++n) {
            TextLayout::Piece& piece = line.pieces[n];
            if (n >= firstChanged) {
                const Vec2 size = measure_(piece.text, FontSize(piece.run));
                piece.width = size.x;
                piece.height = size.y;
            }
            piece.x = line.width;
            line.width += piece.width;
            line.height = std::max(line.height, piece.height);
        }
        return line;
    }

private:
    static void Append(TextLayout::Line& line, size_t run, const std::string& text) {
        if (!line.pieces.empty() && line.pieces.back().run == run)
            line.pieces.back().text += text;
        else
            line.pieces.push_back({.run = run, .text = text});
    }
    float FontSize(size_t run) const { return label_.FontSizeOf(label_.runs()[run]) * fontScale_; }
    float EmptyHeight() const { return measure_("", label_.fontSize() * fontScale_).y; }

    const Label& label_;
    float fontScale_;
    const TextLayout::Measure& measure_;
};

// A word wider than the line broken between characters: each part as wide as fits (at least one
// character), every part after the first on a line of its own.
std::vector<Word> Broken(const Word& word, float maxWidth, const LineBuilder& builder) {
    std::vector<Word> parts(1);
    parts.back().breaksBefore = word.breaksBefore;
    parts.back().spaceRun = word.spaceRun;
    for (const TextLayout::Piece& piece : word.pieces) {
        for (size_t at = 0; at < piece.text.size();) {
            size_t length = 1;  // one UTF-8 character
            // UTF-8 continuation bytes have 10 as their top bits, so a character such as "é" (C3
            // A9) is taken as two bytes and never split.
            while (at + length < piece.text.size() && (static_cast<unsigned char>(piece.text[at + length]) & 0xC0) == 0x80)
                ++length;
            const Word character{.pieces = {{.run = piece.run, .text = piece.text.substr(at, length)}}};
            Word longer = parts.back();
            AppendWord(longer, character);
            // The check for an empty part lets one character in even if it is too wide. With a
            // width of 25 and characters 10 wide, "abcde" becomes "ab", "cd" and "e".
            if (!parts.back().pieces.empty() && builder.With({}, longer).width > maxWidth) {
                parts.push_back(character);
                // Lines treats this like a newline. Nothing is forced after the last part, so the
                // next word can still join it.
                parts.back().breaksBefore = true;
            } else {
                parts.back() = std::move(longer);
            }
            at += length;
        }
    }
    return parts;
}

std::vector<Word> FittedWords(std::vector<Word> words, float maxWidth, const LineBuilder& builder) {
    // Without this exit a width of 0 would put nearly every character on its own line.
    if (maxWidth <= 0) return words;
    std::vector<Word> fitted;
    for (Word& word : words) {
        if (builder.With({}, word).width <= maxWidth) {
            fitted.push_back(std::move(word));
            continue;
        }
        for (Word& part : Broken(word, maxWidth, builder)) fitted.push_back(std::move(part));
    }
    return fitted;
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::Lines(const Label& label, float maxWidth, float fontScale,
                                                const Measure& measure) {
    const LineBuilder builder(label, fontScale, measure);
    std::vector<Line> lines;
    Line line = builder.Measured({});
    bool lineStarted = false;
    for (const Word& word : FittedWords(Words(label), maxWidth, builder)) {
        if (word.breaksBefore) {
            // Pushed even when blank, so "a\n\nb" gives three lines.
            lines.push_back(std::move(line));
            line = builder.Measured({});
            lineStarted = false;
        }
        Line longer = builder.With(lineStarted ? line : Line{}, word);
        // An empty word never wraps, so extra spaces may run past the width instead of opening a
        // new line. A line without pieces is not pushed here, which avoids a blank line above a
        // wide word.
        if (lineStarted && maxWidth > 0 && longer.width > maxWidth && !word.pieces.empty() && !line.pieces.empty()) {
            lines.push_back(std::move(line));
            // Rebuilt from the word alone, so the space at the wrap appears on neither line. With
            // a width of 50 and characters 10 wide, "abc def" would measure 70 and becomes two
            // lines of 30.
            longer = builder.With({}, word);
        }
        line = std::move(longer);
        lineStarted = true;
    }
    // The last line has no break after it to push it. This also means the result holds at least
    // one line, even for empty text.
    lines.push_back(std::move(line));
    return lines;
}

Vec2 TextLayout::BlockSize(const std::vector<Line>& lines) {
    Vec2 size{0, 0};
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

}  // namespace platform
