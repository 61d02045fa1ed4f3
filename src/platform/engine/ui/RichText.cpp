/*
 * Turns label text with size and colour tags into styled runs, and reads colour values. The parser
 * gathers characters in a pending run, which takes its style from the tops of the two tag stacks
 * at its first character. An accepted tag flushes that run before it changes a stack, so text
 * keeps the style in force where it was written. A rejected tag changes nothing, and its '<' is
 * kept as text.
 */
#include "platform/engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace platform {
namespace {

// Takes either case; -1 marks any other character and makes ParseColor reject the whole value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value must be a number followed directly by '%': "50%" gives 50 and "0%" gives 0, while "%",
// "50", "5x%" and "-5%" give nothing.
std::optional<float> ParsePercent(std::string_view value) {
    if (value.size() < 2 || value.back() != '%') return std::nullopt;
    value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars succeeds on a valid beginning such as the 5 of "5x", so the end is checked as
    // well; it also parses "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number) || number < 0)
        return std::nullopt;
    return number;
}

// Strips one pair of double quotes, so color="red" reads like color=red. A quote on one side only
// is kept, and the value then fails as a colour.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// Walks the text once, keeping the open tags on two stacks.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] != '<') {
                Append(text[i++]);
                continue;
            }
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
            } else {
                Append('<');  // not a tag: the rest is scanned again, so "<<size=50%>" still works
                ++i;
            }
        }
        // Text after the last tag is still pending here.
        Flush();
        return std::move(runs_);
    }

private:
    bool ApplyTag(std::string_view body) {
        // A closing tag pops its own stack only, so the two kinds may overlap: in
        // <size=50%><color=red>a</size>b</color> the b is red at 100 percent.
        if (body == "/size") return Pop(sizes_);
        if (body == "/color") return Pop(colors_);
        if (body.starts_with("size=")) {
            const auto percent = ParsePercent(body.substr(5));
            // Checked before the flush, so a rejected tag leaves the runs and stacks as they were.
            if (!percent) return false;
            Flush();
            sizes_.push_back(*percent);
            return true;
        }
        if (body.starts_with("color=")) {
            const auto color = RichText::ParseColor(Unquote(body.substr(6)));
            if (!color) return false;
            Flush();
            colors_.push_back(*color);
            return true;
        }
        return false;
    }

    template <class T>
    bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        Flush();
        stack.pop_back();
        return true;
    }

    TextRun CurrentStyle() const {
        TextRun style;
        if (!sizes_.empty()) style.sizePercent = sizes_.back();
        if (!colors_.empty()) style.color = colors_.back();
        return style;
    }

    void Append(char c) {
        if (pending_.text.empty()) pending_ = CurrentStyle();
        pending_.text.push_back(c);
    }

    // Ends the pending run; one in the same style as the run before it is merged into that.
    void Flush() {
        if (pending_.text.empty()) return;
        // Equal neighbours arise from tags with nothing between them: "a<color=red></color>b"
        // comes out as the single run "ab".
        if (!runs_.empty() && runs_.back().sizePercent == pending_.sizePercent && runs_.back().color == pending_.color)
            runs_.back().text += pending_.text;
        else
            runs_.push_back(std::move(pending_));
        // A moved-from string has no guaranteed content, and Append relies on an empty text to
        // know that a new run begins.
        pending_ = TextRun{};
    }

    std::vector<float> sizes_;
    std::vector<Color> colors_;
    std::vector<TextRun> runs_;
    TextRun pending_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) { return Parser().Run(text); }

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        // Alpha starts at 1, so a value of six digits is opaque.
        std::array<float, 4> channels{0, 0, 0, 1};
        for (size_t c = 0; c < value.size() / 2; ++c) {
            const int hi = HexDigit(value[2 * c]), lo = HexDigit(value[2 * c + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make a channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"black", {0, 0, 0, 1}},       {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},       {"orange", {1, 128 / 255.0f, 0, 1}},
        {"purple", {160 / 255.0f, 32 / 255.0f, 240 / 255.0f, 1}},
        {"red", {1, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    // Names match in any case. The cast to unsigned char is needed because std::tolower is
    // undefined for negative values, which a plain char can hold.
    std::string lower(value);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, color] : kNamed)
        if (lower == name) return color;
    return std::nullopt;
}

}  // namespace platform
