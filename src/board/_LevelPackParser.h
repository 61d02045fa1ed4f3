#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/_ListDataLevel.h"

// Reads a level pack's JSON into its records, then checks them (_LevelPackJson::Problem):
// either from the decrypted container document, whose one text member holds the pack's JSON as
// an escaped string, or from the pack's JSON text itself. The text is parsed whole first, so
// anything that is not JSON fails before any record is read. Strict: every member present with
// its type; other members are passed over. A pack that is nested deeper than kMaxDepth or larger
// than kMaxBytes is unreadable.
class _LevelPackParser {
public:
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    // Nothing, with `error` saying why, when the document is not a container of one pack under key.
    static std::optional<_ListDataLevel> ReadDocument(std::string_view document, std::string_view key,
                                                      std::string& error);
    // Nothing, with `error` naming the entry and member, when the text is not a valid pack.
    static std::optional<_ListDataLevel> ReadText(std::string_view text, std::string& error);

    static std::string SizeError(std::size_t bytes);
    // The error of a container that does not open, as the reader logs it.
    static std::string ContainerError(const char* why);
};
