// libFuzzer program for the design scene reader: any text as scene.json must give a scene or a
// refusal, never a crash, and a scene that reads must read back the same once written out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "tools/level/_DesignScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<_DesignScene> scene = _DesignScene::Parse(text, "fuzz input");
    if (!scene) return 0;
    if (_DesignScene::Parse(scene->ToJsonText(), "written again") != scene) std::abort();
    return 0;
}
