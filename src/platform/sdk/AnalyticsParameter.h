#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One named parameter of an analytics event; it keeps its kind (text, 64-bit integer or
// float), since the service stores and reports each kind differently.
struct AnalyticsParameter {
    enum class Kind { Text, Integer, Float };

    std::string name;
    std::variant<std::string, int64_t, double> value;

    static AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static AnalyticsParameter Integer(std::string name, int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Float(std::string name, double value) { return {std::move(name), value}; }

    Kind kind() const { return static_cast<Kind>(value.index()); }
    static const char* KindName(Kind kind) {
        switch (kind) {
            case Kind::Text: return "text";
            case Kind::Integer: return "integer";
            case Kind::Float: return "float";
        }
        return "?";
    }

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace platform
