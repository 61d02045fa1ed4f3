#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/save/BoundedJson.h"

namespace platform {

// Reads plain records (see JsonWriter for the Fields convention) from JSON.
// Lenient, for saved records: a missing member keeps the value the record already holds
// (its first-run value); a member of the wrong type keeps it too, with a log line; a list keeps
// the elements that read, each one that does not is logged.
// Strict, for level packs: every member must be present with the right type; the first
// failure is kept as a typed error naming the member, and the record is left untouched.
class JsonReader {
public:
    enum class Mode { Lenient, Strict };

    struct Error {
        enum class Kind { NotJson, NotObject, OverLimit, MissingMember, WrongType };
        Kind kind;
        std::string member;  // path from the root, e.g. data[3].posTube.x; empty for the root
        std::string detail;  // for NotJson and OverLimit: what BoundedJson found
        std::string Message() const;
    };

    // Reads into record; false when json is not an object (nothing read). unusable, when
    // given, counts the members and list elements that were present but could not be read.
    template <class Record>
    static bool ReadLenient(const nlohmann::ordered_json& json, Record& record, std::string context,
                            int* unusable = nullptr) {
        State state{Mode::Lenient, std::move(context), std::nullopt};
        JsonReader reader(state, "");
        const bool read = reader.Read(json, "", record);
        if (unusable) *unusable = state.unusable;
        return read;
    }

    template <class Record>
    static std::optional<Error> ReadStrict(const nlohmann::ordered_json& json, Record& record) {
        State state{Mode::Strict, {}, std::nullopt};
        Record result{};
        JsonReader reader(state, "");
        if (!reader.Read(json, "", result)) return state.error;
        record = std::move(result);
        return std::nullopt;
    }

    // Within the size and nesting limits of BoundedJson.
    template <class Record>
    static std::optional<Error> ParseStrict(std::string_view text, Record& record,
                                            BoundedJson::Limits limits = BoundedJson::Limits{}) {
        BoundedJson::Result parsed = BoundedJson::Parse(text, limits);
        if (!parsed.json) return ParseError(parsed);
        return ReadStrict(*parsed.json, record);
    }
    static Error ParseError(const BoundedJson::Result& parsed);

    // Called by a record's Fields.
    template <class T>
    void Field(const char* name, T& value) {
        if (state_.error) return;
        const std::string member = prefix_.empty() ? std::string(name) : prefix_ + "." + name;
        auto found = object_->find(name);
        if (found == object_->end()) {
            if (state_.mode == Mode::Strict) state_.error = Error{Error::Kind::MissingMember, member, {}};
            return;
        }
        Read(*found, member, value);
    }

    template <class Integer>
    static bool FitsInteger(const nlohmann::ordered_json& json) {
        if (json.is_number_unsigned())
            return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
        if (!json.is_number_integer()) return false;
        const auto number = json.get<std::int64_t>();
        if (number < 0) return std::is_signed_v<Integer> && number >= static_cast<std::int64_t>(std::numeric_limits<Integer>::min());
        return static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    }

private:
    struct State {
        Mode mode;
        std::string context;
        std::optional<Error> error;
        int unusable = 0;
    };

    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    JsonReader(State& state, std::string prefix) : state_(state), prefix_(std::move(prefix)) {}

    // False (with the error recorded or logged) when json is not of the member's type.
    template <class T>
    bool Read(const nlohmann::ordered_json& json, const std::string& member, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return WrongType(member, "true or false");
            value = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            using Underlying = std::underlying_type_t<T>;
            if (!FitsInteger<Underlying>(json)) return WrongType(member, "a number of the enumeration");
            value = static_cast<T>(json.get<Underlying>());
        } else if constexpr (std::is_integral_v<T>) {
            if (!FitsInteger<T>(json)) return WrongType(member, "an integer in range");
            value = json.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number() || !(std::abs(json.get<double>()) <= std::numeric_limits<T>::max()))
                return WrongType(member, "a number in range");
            value = json.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return WrongType(member, "a text");
            value = json.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            return ReadVector(json, member, value);
        } else {
            if (!json.is_object()) return WrongType(member, "an object");
            JsonReader nested(state_, member);
            nested.object_ = &json;
            value.Fields(nested);
            return !state_.error;
        }
        return true;
    }

    // Strict: all or nothing. Lenient: the elements that read, in their order.
    template <class Item>
    bool ReadVector(const nlohmann::ordered_json& json, const std::string& member, std::vector<Item>& value) {
        if (!json.is_array()) return WrongType(member, "a list");
        std::vector<Item> items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            Item item{};
            if (Read(json[i], member + "[" + std::to_string(i) + "]", item))
                items.push_back(std::move(item));
            else if (state_.mode == Mode::Strict)
                return false;
        }
        value = std::move(items);
        return true;
    }

    bool WrongType(const std::string& member, std::string_view expected);

    State& state_;
    std::string prefix_;
    const nlohmann::ordered_json* object_ = nullptr;
};

}  // namespace platform
