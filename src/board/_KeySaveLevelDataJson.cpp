/*
 * Chooses the level pack key: a well-formed override from the environment wins, and a missing or
 * malformed one gives the built-in key.
 */
#include "board/_KeySaveLevelDataJson.h"

#include <cstdlib>

#include "platform/core/Log.h"

const std::string& _KeySaveLevelDataJson::Current() {
    // Resolved on the first call and kept for the life of the process, so later changes to the
    // environment have no effect.
    static const std::string key = Resolve(std::getenv(kOverrideVariable));
    return key;
}

std::string _KeySaveLevelDataJson::Resolve(const char* overrideText) {
    if (overrideText == nullptr) return std::string(KEY_SAVE_DATA_LEVEL_JSON);
    if (IsValidKey(overrideText)) return overrideText;
    platform::Log::Error(platform::Cat(kOverrideVariable, " is not 16 ASCII letters; the shipped level-pack key is used"));
    return std::string(KEY_SAVE_DATA_LEVEL_JSON);
}

bool _KeySaveLevelDataJson::IsValidKey(std::string_view key) {
    if (key.size() != 16) return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}
