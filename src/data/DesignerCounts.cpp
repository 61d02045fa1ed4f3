/*
 * Repairs designer numbers in place: a value that passes its check is left untouched, and one that
 * fails is logged and then overwritten. KeepRange trusts the minimum it is given and changes only
 * the maximum, so checks on the minimum belong before it.
 */
#include "data/DesignerCounts.h"

#include <algorithm>

#include "platform/core/Log.h"

void DesignerCounts::KeepAtLeast(const std::filesystem::path& file, const char* member, std::int32_t& value,
                                 std::int32_t least, std::int32_t fallback) {
    if (value >= least) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is ", value,
                                       ", below ", least, "; ", fallback, " is used"));
    // The fallback is stored without being compared with least, so the caller must pass one that
    // satisfies it.
    value = fallback;
}

void DesignerCounts::KeepAtMost(const std::filesystem::path& file, const char* member, std::int32_t& value,
                                std::int32_t most) {
    if (value <= most) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is ", value,
                                       ", above ", most, "; ", most, " is used"));
    value = most;
}

void DesignerCounts::KeepRange(const std::filesystem::path& file, const char* minMember, std::int32_t min,
                               const char* maxMember, std::int32_t& max, std::int32_t gap) {
    // In 64 bits: a minimum near the top of the range must not wrap the sum round.
    const std::int64_t least = std::int64_t{min} + gap;
    if (max >= least) return;
    // With min 5 and gap 1, a max of 5 becomes 6. The cap keeps the narrowing cast in range when
    // min is INT32_MAX.
    const auto fixed = static_cast<std::int32_t>(std::min<std::int64_t>(least, INT32_MAX));
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", maxMember, " is ", max,
                                       ", not ", (gap > 0 ? "above " : "at least "), minMember, " ", min, "; ",
                                       fixed, " is used"));
    max = fixed;
}
