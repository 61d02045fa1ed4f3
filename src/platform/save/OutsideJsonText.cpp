#include "platform/save/OutsideJsonText.h"

namespace platform {

std::optional<nlohmann::ordered_json> OutsideJsonText::Parse(std::string_view text, Limits limits) {
    if (text.size() > limits.maxBytes) return std::nullopt;
    bool tooDeep = false;
    // The callback sees every value with its depth; anything deeper is dropped as it is read, so
    // a hostile text never builds a deep tree.
    auto limitDepth = [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        if (depth > limits.maxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, limitDepth, false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace platform
