#pragma once
#include <optional>
#include <string_view>

#include "platform/save/BoundedJson.h"
#include "platform/save/JsonReader.h"
#include "platform/save/JsonWriter.h"

namespace platform {

// Reads a plain record from JSON text that comes from outside the game (a launch intent, a
// remote message), within the size and nesting limits given. Never throws.
class OutsideJsonText {
public:
    // Fills record from a JSON object: a member present must have the member's type, a missing
    // one keeps the value record holds, other members are ignored. On any failure record is
    // untouched and the error says why.
    template <class Record>
    static std::optional<JsonReader::Error> ReadRecord(std::string_view text, Record& record,
                                                       BoundedJson::Limits limits) {
        const BoundedJson::Result parsed = BoundedJson::Parse(text, limits);
        if (!parsed.json) return JsonReader::ParseError(parsed);
        if (!parsed.json->is_object()) return JsonReader::Error{JsonReader::Error::Kind::NotObject, {}, {}};
        // The record's own values stand in for the members the text leaves out.
        nlohmann::ordered_json merged = JsonWriter::ToJson(record);
        for (auto member = merged.begin(); member != merged.end(); ++member)
            if (auto found = parsed.json->find(member.key()); found != parsed.json->end()) member.value() = *found;
        return JsonReader::ReadStrict(merged, record);
    }
};

}  // namespace platform
