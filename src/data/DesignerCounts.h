#pragma once
#include <cstdint>
#include <filesystem>

// Checks of counts and ranges in designer data, after platform::JsonAssetFile has read them: a
// value that would break a division or a draw is logged, naming the file and member, and is
// replaced by a safe one.
class DesignerCounts {
public:
    // value < least becomes fallback.
    static void KeepAtLeast(const std::filesystem::path& file, const char* member, std::int32_t& value,
                            std::int32_t least, std::int32_t fallback);
    // value > most becomes most.
    static void KeepAtMost(const std::filesystem::path& file, const char* member, std::int32_t& value,
                           std::int32_t most);
    // max < min + gap becomes min + gap: gap 0 for an inclusive range, 1 for an exclusive bound.
    // min must leave room for the gap below INT32_MAX (see KeepAtMost).
    static void KeepRange(const std::filesystem::path& file, const char* minMember, std::int32_t min,
                          const char* maxMember, std::int32_t& max, std::int32_t gap);
};
