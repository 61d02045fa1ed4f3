// libFuzzer target for the level-pack reader: any bytes, read both as a decrypted container
// document and as a pack's own JSON text. A pack that reads must be valid and must read back the
// same once written out again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/_LevelPackJson.h"
#include "board/_LevelPackParser.h"
#include "platform/core/Log.h"

namespace {
constexpr std::string_view kKey = "QWERTYUIOPASDFGH";

void CheckRead(const std::optional<_ListDataLevel>& pack) {
    if (!pack) return;
    if (!_LevelPackJson::Problem(*pack).empty()) std::abort();
    std::string error;
    if (_LevelPackJson::Parse(_LevelPackJson::Write(*pack), error) != pack) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    CheckRead(_LevelPackParser::ReadDocument(text, kKey, error));
    CheckRead(_LevelPackParser::ReadText(text, error));
    return 0;
}
