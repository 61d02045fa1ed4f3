/*
 * Each way of loading a pack, whether packaged resource, pack list entry or plain file, ends in
 * ReadBytes, which bounds the size, decrypts the container and hands the opened document to
 * _LevelPackParser. ReadListed goes through ReadResource and then adds the count check. Whichever
 * step fails writes the log line itself, so callers up the chain pass the empty result on without
 * logging again.
 */
#include "board/_LevelPackReader.h"

#include <vector>

#include "board/_LevelPackParser.h"
#include "platform/core/Log.h"
#include "platform/crypto/ContainerDecrypt.h"
#include "platform/save/RegularFile.h"

std::optional<_ListDataLevel> _LevelPackReader::ReadResource(std::string_view resourcePath,
                                                             const platform::Resources& resources, std::string_view key) {
    const std::optional<std::vector<std::uint8_t>> bytes = resources.ReadBytes(resourcePath);
    if (!bytes) {
        LogFailure(resourcePath, "cannot be read");
        return std::nullopt;
    }
    return ReadBytes(*bytes, resourcePath, key);
}

std::optional<_ListDataLevel> _LevelPackReader::ReadListed(const _FileLevel& fileLevel, int pack,
                                                           const platform::Resources& resources, std::string_view key) {
    // Both lists are indexed by the same pack number, so they must be equally long before either
    // is touched: with 3 paths and 2 lengths, every pack is refused, not just pack 2.
    if (pack < 0 || pack >= fileLevel.PackCount() ||
        fileLevel.listLengthFileLevel.size() != fileLevel.pathFileLevel.size()) {
        platform::Log::Error(platform::Cat("level pack ", pack, " is not in the pack list"));
        return std::nullopt;
    }
    const std::string& path = fileLevel.pathFileLevel[pack];
    std::optional<_ListDataLevel> levels = ReadResource(path, resources, key);
    // An empty result was already logged by ReadResource, so only a pack that was read is
    // compared. With 20 levels read and 25 listed, the whole pack is dropped.
    if (levels && static_cast<std::int64_t>(levels->data.size()) != fileLevel.listLengthFileLevel[pack]) {
        LogFailure(path, platform::Cat("holds ", levels->data.size(), " entries but the pack list says ",
                                       fileLevel.listLengthFileLevel[pack]));
        return std::nullopt;
    }
    return levels;
}

std::optional<_ListDataLevel> _LevelPackReader::ReadFile(const std::filesystem::path& file, std::string_view key) {
    const platform::RegularFile::Result read = platform::RegularFile::Read(file, _LevelPackParser::kMaxBytes);
    if (!read.text) {
        LogFailure(file.string(), read.problem);
        return std::nullopt;
    }
    // The span only borrows the buffer of read.text, which stays alive until ReadBytes returns.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.text->data());
    return ReadBytes(std::span<const std::uint8_t>(bytes, read.text->size()), file.string(), key);
}

std::optional<_ListDataLevel> _LevelPackReader::ReadBytes(std::span<const std::uint8_t> bytes, std::string_view name,
                                                          std::string_view key) {
    // Checked before decryption, so an oversized input costs no decrypting; exactly kMaxBytes
    // still passes.
    if (bytes.size() > _LevelPackParser::kMaxBytes) {
        LogFailure(name, _LevelPackParser::SizeError(bytes.size()));
        return std::nullopt;
    }
    // One text serves as the stored entry's key and as the password.
    const platform::ContainerDecrypt::Result opened = platform::ContainerDecrypt::Decrypt(bytes, key);
    if (!opened.ok()) {
        LogFailure(name, _LevelPackParser::ContainerError(platform::AesContainer::ErrorName(opened.error)));
        return std::nullopt;
    }
    std::string problem;
    std::optional<_ListDataLevel> levels = _LevelPackParser::ReadDocument(opened.document, key, problem);
    if (!levels) LogFailure(name, problem);
    return levels;
}

void _LevelPackReader::LogFailure(std::string_view name, std::string_view problem) {
    platform::Log::Error(platform::Cat("level pack ", name, ": ", problem));
}
