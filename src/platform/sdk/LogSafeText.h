#pragma once
#include <string>
#include <string_view>

namespace platform {

// Outside text made safe for one log line: control characters (a newline that would forge
// a second line, escape sequences) are written as \xNN.
std::string LogSafeText(std::string_view text);

}  // namespace platform
