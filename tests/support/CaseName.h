#pragma once
#include <cctype>
#include <string>
#include <string_view>

// A parameterised case's name from a text of its own: the same in every build, so that a case
// named in a failing run's log can be run again by that name. The text's letters and digits,
// each run of anything else as one '_' between them; "Empty" for a text with none.
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "Empty" : name;
}
