/*
 * Copies text byte by byte, escaping those below 0x20 and 0x7f: a newline becomes \x0a, while
 * UTF-8 bytes pass unchanged.
 */
#include "platform/sdk/LogSafeText.h"

#include <cstdio>

namespace platform {

std::string LogSafeText(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (char c : text) {
        // A plain char may be signed, and 0xc3 would then count as below 0x20.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            safe += escaped;
        } else {
            safe += c;
        }
    }
    return safe;
}

}  // namespace platform
