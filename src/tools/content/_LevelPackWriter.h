#pragma once
#include <filesystem>
#include <string_view>

#include "board/_KeySaveLevelDataJson.h"
#include "board/_ListDataLevel.h"
#include "platform/save/AesContainer.h"

// Writes level packs in the form the game reads: the pack's compact JSON text stored under the
// pack key in the AES container, with the same key as password.
class _LevelPackWriter {
public:
    static platform::AesContainer::Bytes Bytes(const _ListDataLevel& pack,
                                               std::string_view key = _KeySaveLevelDataJson::Current());
    static platform::AesContainer::Bytes Bytes(const _ListDataLevel& pack, std::string_view key,
                                               const platform::AesContainer::Iv& iv);
    // False, with a log line, when the file cannot be written.
    static bool WriteFile(const std::filesystem::path& file, const _ListDataLevel& pack,
                          std::string_view key = _KeySaveLevelDataJson::Current());
};
