/*
 * Replaces counts and ranges that designer data may not hold with usable ones, in place, after
 * logging the rejected value.
 */
#include "data/DesignerCounts.h"

#include "platform/core/Log.h"

void DesignerCounts::KeepAtLeast(const std::filesystem::path& file, const char* member, std::int32_t& value,
                                 std::int32_t least, std::int32_t fallback) {
    // The fallback itself is not checked, so the caller passes one that is at least the least
    // value.
    if (value >= least) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is ", value,
                                       ", below ", least, "; ", fallback, " is used"));
    value = fallback;
}

void DesignerCounts::KeepRange(const std::filesystem::path& file, const char* minMember, std::int32_t min,
                               const char* maxMember, std::int32_t& max, std::int32_t gap) {
    // Example: min 20, max 20 and gap 1 give 20 < 21, so max becomes 21; with gap 0 it stands.
    // Only max is changed, so min must be checked beforehand.
    if (max >= min + gap) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", maxMember, " is ", max,
                                       ", not ", (gap > 0 ? "above " : "at least "), minMember, " ", min, "; ",
                                       min + gap, " is used"));
    max = min + gap;
}
