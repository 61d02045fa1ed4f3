/*
 * Turns a pack into JSON text and hands it to the AES container, passing the key both as entry
 * name and as password, so a reader needs the same key for both.
 */
#include "tools/content/_LevelPackWriter.h"

#include "board/_LevelPackJson.h"

platform::AesContainer::Bytes _LevelPackWriter::Bytes(const _ListDataLevel& pack, std::string_view key) {
    return platform::AesContainer::Write(key, _LevelPackJson::Write(pack), key);
}

// Takes the initialisation vector from the caller.
platform::AesContainer::Bytes _LevelPackWriter::Bytes(const _ListDataLevel& pack, std::string_view key,
                                                      const platform::AesContainer::Iv& iv) {
    return platform::AesContainer::Write(key, _LevelPackJson::Write(pack), key, iv);
}

bool _LevelPackWriter::WriteFile(const std::filesystem::path& file, const _ListDataLevel& pack, std::string_view key) {
    return platform::AesContainer::WriteFile(file, key, _LevelPackJson::Write(pack), key);
}
