/*
 * Reads a level pack strictly and straight into its records, without a JSON tree in between. A
 * Cursor hands out one byte at a time and a PackReader descends recursively over it, keeping the
 * first failure and its place. ReadText does this over plain text. ReadDocument reads an outer
 * object and, at the wanted member, runs a second reader over a cursor that decodes the string's
 * escapes on the fly, so the embedded pack is never copied out first. Both finish with the pack
 * rules.
 */
#include "board/_LevelPackParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <system_error>

#include "board/_LevelPackJson.h"
#include "platform/core/Log.h"
#include "platform/save/AesContainer.h"

namespace {

// Both marks are negative, so they cannot be mistaken for a byte, and a test such as c < 0x20
// catches them along with the control characters.
constexpr int kEnd = -1;  // the end of the text, or the closing quote of the string being read
constexpr int kBad = -2;  // a byte sequence no JSON text holds

// The length of the UTF-8 sequence starting at p, or 0 when it is not valid UTF-8.
std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = p[0];
    std::size_t length = 0;
    // The range of the second byte depends on the lead: the narrower ones shut out overlong forms
    // after E0 and F0, surrogates after ED and values above 10FFFF after F4. Later bytes have the
    // full range 80 to BF.
    std::uint32_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    // The length is tested first, so that p[1] and the bytes after it are not read past the end.
    // The caller guarantees that p[0] exists.
    if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return length;
}

int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::uint32_t code, std::string& out) {
    // For example E9 takes the second branch: E9 >> 6 is 3, giving C3, and its low six bits are
    // 29, giving A9. Both callers have already refused lone surrogates.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The characters of a text one at a time: plain text, or the content of a JSON string, its
// escapes decoded as they come. Invalid UTF-8, a raw control character or a bad escape in a
// string reads as kBad.
class Cursor {
public:
    // The first character is read at once, so current() is valid from the start and p_ already
    // stands behind it.
    Cursor(const char* begin, const char* end, bool inString)
        : p_(reinterpret_cast<const unsigned char*>(begin)),
          end_(reinterpret_cast<const unsigned char*>(end)),
          inString_(inString) {
        Next();
    }

    int current() const { return current_; }
    // The next unread byte, not the current one. With current() on an opening quote, this is the
    // first byte of the string's content; at the kEnd of a string, it is the closing quote itself.
    const char* position() const { return reinterpret_cast<const char*>(p_); }

    // Appends the current character and the plain ones after it that pass `in`, then moves past them.
    template <class Predicate>
    void TakeRun(std::string& out, Predicate in) {
        // The current character is taken without asking `in`, so the caller must have checked it.
        // While bytes of a decoded character are pending, the run is left out, because bytes from
        // p_ would overtake them; then just one byte is taken.
        out += static_cast<char>(current_);
        const unsigned char* run = p_;
        if (pendingAt_ == pending_.size())
            while (run < end_ && IsPlain(*run) && in(*run)) ++run;
        out.append(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(run - p_));
        p_ = run;
        Next();
    }

    // On a string's opening quote: moves past the whole string when it is `name` written plainly.
    bool TakeName(std::string_view name) {
        // Inside a string the opening quote was written as \" and has been decoded, so p_ stands
        // on the name in both modes. Any mismatch leaves the cursor untouched, which lets ReadName
        // try the next candidate or fall back to ReadString.
        if (current_ != '"' || pendingAt_ != pending_.size()) return false;
        const std::size_t closing = inString_ ? 2 : 1;  // \" inside a string, else "
        if (static_cast<std::size_t>(end_ - p_) < name.size() + closing ||
            std::char_traits<char>::compare(reinterpret_cast<const char*>(p_), name.data(), name.size()) != 0)
            return false;
        const unsigned char* after = p_ + name.size();
        if (inString_ ? (after[0] != '\\' || after[1] != '"') : after[0] != '"') return false;
        p_ = after + closing;
        Next();
        return true;
    }

    static bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

    // The common case, a plain printable character, stays inline.
    [[gnu::always_inline]] void Next() {
        // Quotes, backslashes and control characters take the slow way even in plain text, where
        // NextSlow hands them out unchanged.
        if (pendingAt_ == pending_.size() && p_ < end_) {
            const unsigned char c = *p_;
            if (IsPlain(c)) {
                current_ = c;
                ++p_;
                return;
            }
        }
        NextSlow();
    }

private:
    void NextSlow() {
        // Pending bytes go first: p_ already stands behind the whole character they belong to.
        if (pendingAt_ < pending_.size()) {
            current_ = static_cast<unsigned char>(pending_[pendingAt_++]);
            return;
        }
        if (p_ >= end_) {
            current_ = inString_ ? kBad : kEnd;  // a string must end with its quote
            return;
        }
        const unsigned char c = *p_;
        if (inString_) {
            NextInString(c);
        } else if (c < 0x80) {
            current_ = c;
            ++p_;
        } else {
            TakeUtf8();
        }
    }

    void NextInString(unsigned char c) {
        if (c == '"') current_ = kEnd;  // left in place: the caller steps over the closing quote
        else if (c == '\\') TakeEscape();
        else if (c < 0x20) current_ = kBad;
        else TakeUtf8();
    }

    // A valid sequence is handed out byte by byte.
    void TakeUtf8() {
        const std::size_t length = Utf8Length(p_, end_);
        if (length == 0) {
            current_ = kBad;
            return;
        }
        // For C3 A9 the current byte becomes C3, A9 waits in pending_, and p_ moves over both at
        // once.
        pending_.assign(reinterpret_cast<const char*>(p_) + 1, length - 1);
        pendingAt_ = 0;
        current_ = *p_;
        p_ += length;
    }

    void TakeEscape() {
        if (end_ - p_ < 2) {
            current_ = kBad;
            return;
        }
        const unsigned char kind = p_[1];
        // Steps over the backslash and the letter, so TakeCodePoint finds the first hex digit at
        // p_.
        p_ += 2;
        switch (kind) {
            case '"': current_ = '"'; return;
            case '\\': current_ = '\\'; return;
            case '/': current_ = '/'; return;
            case 'b': current_ = '\b'; return;
            case 'f': current_ = '\f'; return;
            case 'n': current_ = '\n'; return;
            case 'r': current_ = '\r'; return;
            case 't': current_ = '\t'; return;
            case 'u': TakeCodePoint(); return;
            default: current_ = kBad; return;
        }
    }

    // p_ moves only when all four digits are good.
    bool ReadHex4(std::uint32_t& code) {
        if (end_ - p_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(p_[i]);
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        p_ += 4;
        return true;
    }

    // \uXXXX, a surrogate pair as one code point; a lone surrogate is not text.
    void TakeCodePoint() {
        std::uint32_t code = 0;
        // Set in advance, so that each early return below leaves the character marked as bad.
        current_ = kBad;
        if (!ReadHex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return;
            p_ += 2;
            if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return;
            // Each half carries ten bits: D83D and DE00 give 10000 + (3D << 10) + 200 = 1F600, all
            // in hex.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        std::string bytes;
        AppendUtf8(code, bytes);
        // The first byte becomes current and the rest wait. For a one-byte character, pending_
        // ends up empty, and the next read goes on from p_.
        current_ = static_cast<unsigned char>(bytes[0]);
        pending_.assign(bytes, 1);
        pendingAt_ = 0;
    }

    const unsigned char* p_;
    const unsigned char* end_;
    bool inString_;
    int current_ = kEnd;
    // Decoded bytes not yet handed out. They are used up when pendingAt_ equals the size, and only
    // then may p_ be read directly.
    std::string pending_;
    std::size_t pendingAt_ = 0;
};

// Where the reader is in the pack, for error lines: data[3].dataTubeInLevels[0].posTube.x.
class MemberPath {
public:
    // Keeps the pointer, so the name must outlive the path; the callers pass literals. There is no
    // bounds test: the deepest path, down to a member of a ball, takes seven of the sixteen
    // places, and unknown members are not pushed.
    void Push(const char* name, int index = -1) { segments_[size_++] = {name, index}; }
    void Pop() { --size_; }
    std::string ToString() const {
        std::string out;
        for (int i = 0; i < size_; ++i) {
            if (segments_[i].name) {
                if (!out.empty()) out += '.';
                out += segments_[i].name;
            }
            if (segments_[i].index >= 0) out += platform::Cat('[', segments_[i].index, ']');
        }
        return out;
    }

private:
    struct Segment {
        const char* name;
        int index;
    };
    std::array<Segment, 16> segments_{};
    int size_ = 0;
};

enum class Failure { None, Syntax, Missing, WrongType, TooDeep };

// The pack's JSON over a cursor. The first failure stops the read.
class PackReader {
public:
    explicit PackReader(Cursor& cursor) : in_(cursor) {}

    bool ReadPack(_ListDataLevel& pack) {
        SkipSpace();
        // The root object is depth 1, so its members' values start at 2. Mark returns true so that
        // it can stand in the condition. A second "data" is read again and replaces the first,
        // since ReadList clears its items.
        if (!ReadObject(1, [&](std::string_view name) { return name == "data" ? Mark(seen_[0]) && ReadLevels(pack) : Skip(2); }))
            return false;
        if (!seen_[0]) return Fail(Failure::Missing, "data");
        // Trailing space is consumed here so that the callers can test for kEnd straight away.
        SkipSpace();
        return true;
    }

    Failure failure() const { return failure_; }
    const std::string& member() const { return member_; }

    // A value of any type, passed over; nesting is counted from depth.
    bool Skip(int depth) {
        // Values that are skipped recurse as well, so this limit also bounds the stack for members
        // the pack does not know.
        if (depth > _LevelPackParser::kMaxDepth) return Fail(Failure::TooDeep, nullptr);
        switch (in_.current()) {
            case '{': return ReadObject(depth, [&](std::string_view) { return Skip(depth + 1); });
            case '[': return ReadArray(depth, [&](int) { return Skip(depth + 1); });
            case '"': return ReadString(text_);
            case 't': return ReadWord("true");
            case 'f': return ReadWord("false");
            case 'n': return ReadWord("null");
            default: return ReadNumber();
        }
    }

    void SkipSpace() {
        int c = in_.current();
        while (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            in_.Next();
            c = in_.current();
        }
    }

    // A JSON string into out, its escapes decoded.
    bool ReadString(std::string& out) {
        if (in_.current() != '"') return Fail(Failure::Syntax, nullptr);
        in_.Next();
        out.clear();
        for (;;) {
            const int c = in_.current();
            if (c == '"') break;
            // Covers raw control characters and, being negative, the end and bad marks. A string
            // that never closes ends here.
            if (c < 0x20) return Fail(Failure::Syntax, nullptr);
            if (c != '\\') {
                // The predicate accepts everything, because TakeRun itself stops at quotes,
                // backslashes and bytes above ASCII.
                in_.TakeRun(out, [](unsigned char) { return true; });
                continue;
            }
            // In an embedded pack this is the second decoding: the cursor has already turned \\n
            // of the document into \n, which is now read as a line feed.
            in_.Next();
            if (!ReadEscape(out)) return false;
        }
        in_.Next();
        return true;
    }

    // {"name": value, ...}: member reads each value, the cursor on its first character. Names
    // among `known` are matched in place.
    template <class Member>
    bool ReadObject(int depth, Member&& member, std::span<const std::string_view> known = {}) {
        if (depth > _LevelPackParser::kMaxDepth) return Fail(Failure::TooDeep, nullptr);
        if (in_.current() != '{') return Fail(Failure::Syntax, nullptr);
        in_.Next();
        SkipSpace();
        if (in_.current() == '}') {
            in_.Next();
            return true;
        }
        for (;;) {
            // A name that is not among `known` is a view of name_, which the next such name
            // overwrites, including one inside the value.
            std::string_view name;
            if (!ReadName(known, name)) return false;
            SkipSpace();
            if (in_.current() != ':') return Fail(Failure::Syntax, nullptr);
            in_.Next();
            SkipSpace();
            // The name is only looked at before the value is read.
            if (!member(name)) return false;
            SkipSpace();
            if (in_.current() == '}') break;
            if (in_.current() != ',') return Fail(Failure::Syntax, nullptr);
            // After a comma the loop demands a name, so a trailing comma before the closing brace
            // is refused.
            in_.Next();
            SkipSpace();
        }
        in_.Next();
        return true;
    }

private:
    bool ReadName(std::span<const std::string_view> known, std::string_view& name) {
        // A known name costs no copy. One written with escapes is not matched here, but it comes
        // out decoded from ReadString and is compared by its text later.
        for (std::string_view candidate : known)
            if (in_.TakeName(candidate)) {
                name = candidate;
                return true;
            }
        if (!ReadString(name_)) return false;
        name = name_;
        return true;
    }

    // [value, ...]: element reads element i, the cursor on its first character.
    template <class Element>
    bool ReadArray(int depth, Element&& element) {
        if (depth > _LevelPackParser::kMaxDepth) return Fail(Failure::TooDeep, nullptr);
        // Steps over the opening bracket without a test: both callers have already seen it.
        in_.Next();
        SkipSpace();
        if (in_.current() == ']') {
            in_.Next();
            return true;
        }
        for (int i = 0;; ++i) {
            if (!element(i)) return false;
            SkipSpace();
            if (in_.current() == ']') break;
            if (in_.current() != ',') return Fail(Failure::Syntax, nullptr);
            in_.Next();
            SkipSpace();
        }
        in_.Next();
        return true;
    }

    // A list member: the wrong type unless it is an array.
    template <class Item, class ReadItem>
    bool ReadList(int depth, std::vector<Item>& items, ReadItem&& readItem) {
        if (in_.current() != '[') return WrongTypeOrSyntax(nullptr);
        // A repeated member starts afresh instead of adding to the items of the first.
        items.clear();
        return ReadArray(depth, [&](int i) {
            // The index must be on the path while the item is read, because Fail writes the place
            // down at that moment; popping afterwards loses nothing. The new item is filled in
            // place, and the list does not grow until it is done.
            path_.Push(nullptr, i);
            const bool ok = readItem(items.emplace_back(), depth + 1);
            path_.Pop();
            return ok;
        });
    }

    // A record member: the wrong type unless it is an object; its members, then any missing one.
    template <std::size_t N, class Member>
    bool ReadRecord(int depth, const std::array<std::string_view, N>& names, Member&& member) {
        if (in_.current() != '{') return WrongTypeOrSyntax(nullptr);
        // Every name has to turn up at least once. A repeated one is read again over the first,
        // and unknown ones are passed over. Of several missing names, the first in `names` is
        // reported.
        std::array<bool, N> seen{};
        const bool ok = ReadObject(depth, [&](std::string_view name) {
            for (std::size_t k = 0; k < N; ++k)
                if (name == names[k]) {
                    seen[k] = true;
                    path_.Push(names[k].data());  // literals: NUL-terminated
                    const bool read = member(k, depth + 1);
                    path_.Pop();
                    return read;
                }
            return Skip(depth + 1);
        }, names);
        if (!ok) return false;
        for (std::size_t k = 0; k < N; ++k)
            if (!seen[k]) return Fail(Failure::Missing, names[k].data());
        return true;
    }

    bool ReadLevels(_ListDataLevel& pack) {
        path_.Push("data");
        // Depths run from the root object at 1 over this array at 2, a level at 3, its tubes at 4,
        // a tube at 5 and its balls at 6 to a ball at 7, so a depth limit below 7 would refuse
        // every pack that has a ball.
        const bool ok = ReadList(2, pack.data, [&](_DataJsonLevel& level, int depth) {
            static constexpr std::array<std::string_view, 2> kNames = {"numMaxBallInTube", "dataTubeInLevels"};
            // k is the position in kNames, so changing the order of the names means changing this
            // choice. The other records work the same way.
            return ReadRecord(depth, kNames, [&](std::size_t k, int inner) {
                return k == 0 ? ReadInteger(level.numMaxBallInTube) : ReadTubes(level.dataTubeInLevels, inner);
            });
        });
        path_.Pop();
        return ok;
    }

    bool ReadTubes(std::vector<_DataTubeInLevel>& tubes, int depth) {
        return ReadList(depth, tubes, [&](_DataTubeInLevel& tube, int inner) {
            static constexpr std::array<std::string_view, 2> kNames = {"posTube", "dataBallInLevels"};
            return ReadRecord(inner, kNames, [&](std::size_t k, int member) {
                return k == 0 ? ReadPosition(tube.posTube, member) : ReadBalls(tube.dataBallInLevels, member);
            });
        });
    }

    bool ReadPosition(platform::Vec2& position, int depth) {
        static constexpr std::array<std::string_view, 2> kNames = {"x", "y"};
        return ReadRecord(depth, kNames, [&](std::size_t k, int) { return ReadFloat(k == 0 ? position.x : position.y); });
    }

    bool ReadBalls(std::vector<_DataBallInLevel>& balls, int depth) {
        return ReadList(depth, balls, [&](_DataBallInLevel& ball, int inner) {
            static constexpr std::array<std::string_view, 2> kNames = {"idOfBall", "indexInListBallInLevel"};
            return ReadRecord(inner, kNames, [&](std::size_t k, int) {
                if (k == 1) return ReadInteger(ball.indexInListBallInLevel);
                // Read as an 8-bit number, so -1 or 300 is already a wrong type here. Values that
                // fit but are no colour are left to LevelProblem.
                std::uint8_t colour = 0;
                if (!ReadInteger(colour)) return false;
                ball.idOfBall = static_cast<_IdOfBall>(colour);
                return true;
            });
        });
    }

    // A number of the member's integer type: written without fraction or exponent, in range.
    template <class Integer>
    bool ReadInteger(Integer& value) {
        // When the text was number-like but malformed, the failure is already recorded, and the
        // second one given here is ignored by Fail.
        if (!ReadNumberText()) return WrongTypeOrSyntax(nullptr);
        std::int64_t number = 0;
        if (!number_.isInteger) return Fail(Failure::WrongType, nullptr);
        // Up to 18 digits stay below 10^18 and fit a signed 64-bit integer, so the scanned
        // mantissa can be used directly. Longer numbers go through from_chars, which reports an
        // overflow.
        if (number_.digits <= kExactDigits) {
            number = static_cast<std::int64_t>(number_.mantissa);
            if (number_.negative) number = -number;
        } else if (std::from_chars(text_.data(), text_.data() + text_.size(), number).ec != std::errc()) {
            return Fail(Failure::WrongType, nullptr);
        }
        if (number < static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) ||
            number > static_cast<std::int64_t>(std::numeric_limits<Integer>::max()))
            return Fail(Failure::WrongType, nullptr);
        value = static_cast<Integer>(number);
        return true;
    }

    bool ReadFloat(float& value) {
        if (!ReadNumberText()) return WrongTypeOrSyntax(nullptr);
        const double number = NumberValue();
        // Written as a negated comparison so that a NaN would fail too. 1e39 is fine as a double
        // but too large for a float, so it is a wrong type.
        if (!(std::abs(number) <= std::numeric_limits<float>::max())) return Fail(Failure::WrongType, nullptr);
        value = static_cast<float>(number);
        return true;
    }

    bool ReadNumber() { return ReadNumberText() || Fail(Failure::Syntax, nullptr); }

    // A short decimal without exponent is its digits over a power of ten, both exact in a double,
    // so the one division rounds as a full conversion would. Out of a double's range a number is
    // infinite, or 0 below its smallest value.
    double NumberValue() const {
        static constexpr double kPowerOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        // -12.5 has mantissa 125 and one fraction digit: 125 / 10 is 12.5, then the sign is
        // applied. Fraction digits are counted among the digits, so the index never passes 15, the
        // last entry of the table.
        if (!number_.exponent && number_.digits <= 15) {
            const double magnitude = static_cast<double>(number_.mantissa) / kPowerOfTen[number_.fractionDigits];
            return number_.negative ? -magnitude : magnitude;
        }
        double number = 0;
        // from_chars leaves number unset when the value is out of range; strtod then supplies the
        // infinity or the tiny value.
        if (std::from_chars(text_.data(), text_.data() + text_.size(), number).ec == std::errc()) return number;
        return std::strtod(text_.c_str(), nullptr);
    }

    // A JSON number into text_ and number_; false when the cursor is not on one (a syntax error
    // when it is on something number-like that is not one). A number too large for a double is no
    // JSON number the game takes.
    bool ReadNumberText() {
        text_.clear();
        const int c = in_.current();
        if (c != '-' && (c < '0' || c > '9')) return false;
        // Takes every character a number could contain, in any order, so that 1-2 is refused as
        // one malformed number and not read as 1 with something after it.
        in_.TakeRun(text_, [](unsigned char d) {
            return (d >= '0' && d <= '9') || d == '-' || d == '+' || d == '.' || d == 'e' || d == 'E';
        });
        if (!ScanNumber(text_, number_) || (!number_.isInteger && !std::isfinite(NumberValue())))
            return Fail(Failure::Syntax, nullptr);
        // The longest 64-bit value, sign included, has 20 characters. Clearing the flag makes
        // ReadInteger report a wrong type, while ReadFloat can still take the number.
        if (number_.isInteger && text_.size() > 20) number_.isInteger = false;  // beyond any 64-bit integer
        return true;
    }

    // What a number's text says; the mantissa holds its first 19 digits.
    struct Number {
        bool negative = false, isInteger = true, exponent = false;
        // Nineteen digits always fit into 64 unsigned bits. Digits beyond them are dropped, which
        // does no harm, as the mantissa is used only for 18 digits or fewer.
        std::uint64_t mantissa = 0;
        int digits = 0, fractionDigits = 0;
    };
    static constexpr int kExactDigits = 18;

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    static bool ScanNumber(std::string_view s, Number& number) {
        number = {};
        std::size_t i = 0;
        // `count` is false for the exponent, whose digits must not enter the mantissa. The result
        // says whether there was at least one digit, so "1." and "1e" fail.
        auto digits = [&](bool count, bool fraction) {
            const std::size_t start = i;
            for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
                if (!count || number.digits >= 19) continue;
                number.mantissa = number.mantissa * 10 + static_cast<std::uint64_t>(s[i] - '0');
                ++number.digits;
                number.fractionDigits += fraction;
            }
            return i > start;
        };
        if (i < s.size() && s[i] == '-') number.negative = true, ++i;
        // A leading 0 stands alone: in 012 the scan stops at the 1 and the final length test
        // fails. The 0 counts as a digit, so 0.5 has two digits, mantissa 5 and one fraction
        // digit.
        if (i < s.size() && s[i] == '0') ++i, ++number.digits;
        else if (!digits(true, false)) return false;
        if (i < s.size() && s[i] == '.') {
            number.isInteger = false;
            ++i;
            if (!digits(true, true)) return false;
        }
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            number.isInteger = false;
            number.exponent = true;
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            if (!digits(false, false)) return false;
        }
        return i == s.size();
    }

    bool Mark(bool& seen) {
        seen = true;
        return true;
    }

    // Checks only the letters of the word. What follows it, as in nullx, is caught by the caller's
    // test for a comma or a closing bracket.
    bool ReadWord(std::string_view word) {
        for (char c : word) {
            if (in_.current() != static_cast<unsigned char>(c)) return Fail(Failure::Syntax, nullptr);
            in_.Next();
        }
        return true;
    }

    bool ReadEscape(std::string& out) {
        const int kind = in_.current();
        // Moves on before the choice, so ReadCodePoint starts at the first hex digit. An end or
        // bad mark as the kind falls to the default.
        in_.Next();
        switch (kind) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': return ReadCodePoint(out);
            default: return Fail(Failure::Syntax, nullptr);
        }
    }

    // Goes through the cursor byte by byte, unlike the cursor's own version, so it works on plain
    // text and on a pack embedded in a string alike.
    bool ReadHex4(std::uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = in_.current();
            const int digit = c < 0 ? -1 : HexValue(static_cast<unsigned char>(c));
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
            in_.Next();
        }
        return true;
    }

    bool ReadCodePoint(std::string& out) {
        std::uint32_t code = 0;
        if (!ReadHex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return Fail(Failure::Syntax, nullptr);
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (in_.current() != '\\') return Fail(Failure::Syntax, nullptr);
            in_.Next();
            if (in_.current() != 'u') return Fail(Failure::Syntax, nullptr);
            in_.Next();
            if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail(Failure::Syntax, nullptr);
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(code, out);
        return true;
    }

    // A member value of the wrong kind: a type error if it is some JSON value, else a syntax error.
    bool WrongTypeOrSyntax(const char* name) {
        // Judged by the first character alone: a string where a number belongs is a wrong type,
        // while a stray x is a syntax error.
        const int c = in_.current();
        const bool value = c == '{' || c == '[' || c == '"' || c == 't' || c == 'f' || c == 'n' || c == '-' ||
                           (c >= '0' && c <= '9');
        return Fail(value ? Failure::WrongType : Failure::Syntax, name);
    }

    bool Fail(Failure failure, const char* name) {
        // Only the first failure counts; callers further up may call this again on the way out.
        // The path is turned into text now, before they pop their segments, and the pushed name
        // can stay because reading stops here.
        if (failure_ != Failure::None) return false;
        failure_ = failure;
        if (name) path_.Push(name);
        member_ = path_.ToString();
        return false;
    }

    // A reference on purpose: ReadDocument assigns a new cursor to the same object, and the reader
    // carries on from there.
    Cursor& in_;
    MemberPath path_;
    Failure failure_ = Failure::None;
    std::string member_;
    std::string name_;
    std::string text_;
    Number number_;
    std::array<bool, 1> seen_{};
};

std::string Message(const PackReader& reader) {
    // An empty path means the root itself. A typical result is "missing member
    // data[0].numMaxBallInTube".
    const std::string where = reader.member().empty() ? std::string("the document") : "member " + reader.member();
    switch (reader.failure()) {
        case Failure::Missing: return "missing " + where;
        case Failure::WrongType: return where + " has the wrong type";
        case Failure::TooDeep:
            return platform::Cat("unreadable: nested deeper than the limit of ", _LevelPackParser::kMaxDepth, " levels");
        // No failure is recorded when the pack was read whole but more text follows it; that gets
        // the same message as a syntax error.
        case Failure::None:
        case Failure::Syntax: break;
    }
    return "not JSON text";
}

// The records read, checked against the rules of a pack.
std::optional<_ListDataLevel> Checked(_ListDataLevel&& pack, std::string& error) {
    error = _LevelPackJson::Problem(pack);
    if (!error.empty()) return std::nullopt;
    return std::move(pack);
}

}  // namespace

std::string _LevelPackParser::SizeError(std::size_t bytes) {
    return platform::Cat("unreadable: ", bytes, " bytes, over the limit of ", kMaxBytes, " bytes");
}

std::string _LevelPackParser::ContainerError(const char* why) {
    return platform::Cat("cannot be opened (", why, "): damaged, or written with another key");
}

std::optional<_ListDataLevel> _LevelPackParser::ReadText(std::string_view text, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = SizeError(text.size());
        return std::nullopt;
    }
    Cursor cursor(text.data(), text.data() + text.size(), false);
    PackReader reader(cursor);
    _ListDataLevel pack;
    // A complete pack is not enough: the text must also end there.
    if (!reader.ReadPack(pack) || cursor.current() != kEnd) {
        error = Message(reader);
        return std::nullopt;
    }
    return Checked(std::move(pack), error);
}

// The document is a JSON object; the member named key holds the pack's JSON as a string.
std::optional<_ListDataLevel> _LevelPackParser::ReadDocument(std::string_view document, std::string_view key,
                                                             std::string& error) {
    using Error = platform::AesContainer::Error;
    auto containerError = [&](Error why) {
        error = ContainerError(platform::AesContainer::ErrorName(why));
        return std::nullopt;
    };
    if (document.size() > kMaxBytes) {
        error = SizeError(document.size());
        return std::nullopt;
    }
    Cursor outer(document.data(), document.data() + document.size(), false);
    PackReader members(outer);
    _ListDataLevel pack;
    bool found = false, isText = true;
    // Set only when the fault lies in the pack and not in the document around it, so that the two
    // get different messages.
    std::optional<std::string> packError;
    members.SkipSpace();
    const bool ok = outer.current() == '{' && members.ReadObject(1, [&](std::string_view name) {
        if (name != key) return members.Skip(2);
        // No failure is recorded for this, so it ends below as NotOurDocument.
        if (found) return false;  // the key twice: whose text would it be?
        found = true;
        if (outer.current() != '"') {
            isText = false;
            return members.Skip(2);
        }
        // The pack is read from inside the string; the outer read goes on after its closing quote.
        Cursor inner(outer.position(), document.data() + document.size(), true);
        PackReader packReader(inner);
        if (!packReader.ReadPack(pack) || inner.current() != kEnd) {
            // A bad mark means that the string itself is broken, such as a wrong escape or a
            // missing closing quote. That is a fault of the document, so packError stays empty.
            if (inner.current() != kBad) packError = Message(packReader);
            return false;
        }
        // The inner cursor stops on the closing quote, hence the + 1. Assigning to outer moves
        // `members` along with it, and the object is read on from behind the string.
        outer = Cursor(inner.position() + 1, document.data() + document.size(), false);
        return true;
    });
    // Tested first, because a faulty pack has also made ok false and would otherwise be reported
    // as a faulty document.
    if (packError) {
        error = *packError;
        return std::nullopt;
    }
    members.SkipSpace();
    if (!ok || outer.current() != kEnd) {
        // The comma expression stores the message and yields the empty result.
        return members.failure() == Failure::TooDeep ? (error = Message(members), std::nullopt)
                                                     : containerError(Error::NotOurDocument);
    }
    // A missing key or a value that is not a string is reported only once the whole document has
    // been read as valid JSON.
    if (!found) return containerError(Error::MissingKey);
    if (!isText) return containerError(Error::WrongType);
    return Checked(std::move(pack), error);
}
