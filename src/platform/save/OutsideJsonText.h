#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/save/JsonReader.h"
#include "platform/save/JsonWriter.h"

namespace platform {

// Reads a plain record from JSON text that comes from outside the game (a launch intent, a
// remote message). The text is bounded before it is trusted: too long, nested too deep, or not
// JSON, and it is refused. Never throws.
class OutsideJsonText {
public:
    struct Limits {
        std::size_t maxBytes = 64 * 1024;
        int maxDepth = 16;
    };

    // The parsed text; none when it breaks a limit or is not JSON.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, Limits limits);

    // Fills record from a JSON object: a member present must have the member's type, a missing
    // one keeps the value record holds, other members are ignored. On any failure record is
    // untouched and the error says why (NotJson also for a broken limit or a top level that is no
    // object).
    template <class Record>
    static std::optional<JsonReader::Error> ReadRecord(std::string_view text, Record& record, Limits limits = {}) {
        std::optional<nlohmann::ordered_json> parsed = Parse(text, limits);
        if (!parsed || !parsed->is_object()) return JsonReader::Error{JsonReader::Error::Kind::NotJson, {}, {}};
        // The record's own values stand in for the members the text leaves out.
        nlohmann::ordered_json merged = JsonWriter::ToJson(record);
        for (auto member = merged.begin(); member != merged.end(); ++member)
            if (auto found = parsed->find(member.key()); found != parsed->end()) member.value() = *found;
        return JsonReader::ReadStrict(merged, record);
    }
};

}  // namespace platform
