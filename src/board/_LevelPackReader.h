#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/_FileLevel.h"
#include "board/_KeySaveLevelDataJson.h"
#include "board/_ListDataLevel.h"
#include "platform/engine/Resources.h"

// Reads level packs: decrypts the container, reads the JSON strictly and validates every
// level. A pack that fails in any way is an error line in the engine log naming the pack and,
// for bad content, the entry and member; the caller gets nothing, never half a pack.
class _LevelPackReader {
public:
    // A pack among the game's packaged resources, by resource path.
    static std::optional<_ListDataLevel> ReadResource(std::string_view resourcePath,
                                                      const platform::Resources& resources = platform::Resources::Default(),
                                                      std::string_view key = _KeySaveLevelDataJson::Current());
    // Pack p of a pack list; it must hold as many entries as the list says.
    static std::optional<_ListDataLevel> ReadListed(const _FileLevel& fileLevel, int pack,
                                                    const platform::Resources& resources = platform::Resources::Default(),
                                                    std::string_view key = _KeySaveLevelDataJson::Current());
    // A pack file at a plain path (the content tools).
    static std::optional<_ListDataLevel> ReadFile(const std::filesystem::path& file,
                                                  std::string_view key = _KeySaveLevelDataJson::Current());
    // A pack's bytes; `name` names the pack in the log line.
    static std::optional<_ListDataLevel> ReadBytes(std::span<const std::uint8_t> bytes, std::string_view name,
                                                   std::string_view key = _KeySaveLevelDataJson::Current());

private:
    static void LogFailure(std::string_view name, std::string_view problem);
};
