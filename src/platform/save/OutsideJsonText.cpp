/*
 * Parses outside text through BoundedJson under the caller's byte and depth limits, returning only
 * the parsed value.
 */
#include "platform/save/OutsideJsonText.h"

#include "platform/save/BoundedJson.h"

namespace platform {

std::optional<nlohmann::ordered_json> OutsideJsonText::Parse(std::string_view text, Limits limits) {
    return BoundedJson::Parse(text, {limits.maxBytes, limits.maxDepth}).json;
}

}  // namespace platform
