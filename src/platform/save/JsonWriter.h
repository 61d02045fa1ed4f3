#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// Writes plain records as JSON objects whose members follow the order of declaration.
// A record lists its members once, for writing and reading alike:
//   template <class Visitor> void Fields(Visitor& v) { v.Field("numCoin", numCoin); ... }
// Members may be bool, integers, enumerations (written as their number), floats, text,
// vectors of these, and records.
class JsonWriter {
public:
    template <class Record>
    static nlohmann::ordered_json ToJson(const Record& record) {
        JsonWriter writer;
        // Fields is shared with the reader and so not const; through a writer it only reads.
        const_cast<Record&>(record).Fields(writer);
        return std::move(writer.object_);
    }

    // Compact text, as level packs store it.
    template <class Record>
    static std::string ToText(const Record& record) {
        return ToJson(record).dump();
    }

    template <class T>
    void Field(const char* name, const T& value) {
        object_[name] = ToValue(value);
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    template <class T>
    static nlohmann::ordered_json ToValue(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (IsVector<T>::value) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& item : value) array.push_back(ToValue(item));
            return array;
        } else {
            return ToJson(value);
        }
    }

    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

}  // namespace platform
