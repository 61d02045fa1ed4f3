#pragma once
#include <string>
#include <string_view>

// The level-pack key: one text of 16 ASCII letters that names the pack's stored entry and is the
// password of its encryption. The game's loader and the content tools both take it from here.
// The shipped value can be replaced through the environment; the key itself is never logged.
class _KeySaveLevelDataJson {
public:
    static constexpr std::string_view KEY_SAVE_DATA_LEVEL_JSON = "mRkTwQhUeLpVbNsA";
    static constexpr const char* kOverrideVariable = "HUETUBES_PACK_KEY";

    // The key in force: the environment's override, read once, or the shipped key.
    static const std::string& Current();
    // The key for a given override text (null when none is set); a text that is not 16 ASCII
    // letters is refused with a log line and the shipped key stays.
    static std::string Resolve(const char* overrideText);
    static bool IsValidKey(std::string_view key);
};
