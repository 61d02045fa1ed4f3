#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/JsonReader.h"

// Reads a designer data file of this area, one JSON object, into a record with Fields(visitor).
// Lenient: an unreadable file, a missing member and a member of the wrong type are each logged,
// naming the file and member, and what was not read keeps the record's default.
class DesignerFile {
public:
    // False when the file gave nothing at all.
    template <class Record>
    static bool Read(const std::filesystem::path& file, Record& record) {
        const std::optional<std::string> text = platform::AtomicFile::ReadWhole(file);
        const nlohmann::ordered_json json =
            text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
        if (!json.is_object()) {
            platform::Log::Error(platform::Cat("designer data ", file.string(),
                                               text ? " is not a JSON object" : " cannot be read",
                                               "; its defaults are used"));
            return false;
        }
        MissingMembers missing{json, file.string()};
        record.Fields(missing);
        return platform::JsonReader::ReadLenient(json, record, platform::Cat("designer data ", file.string()));
    }

    // For a member that was read but is out of its range: logs and puts the default back.
    template <class T>
    static void Reject(const std::filesystem::path& file, std::string_view member, std::string_view expected,
                       T& value, const T& fallback) {
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is not ", expected,
                                           "; its default is used"));
        value = fallback;
    }

private:
    // Logs every top-level member the record lists that the object lacks.
    struct MissingMembers {
        const nlohmann::ordered_json& object;
        std::string file;

        template <class T>
        void Field(const char* name, T&) {
            if (!object.contains(name))
                platform::Log::Error(
                    platform::Cat("designer data ", file, ": member ", name, " is missing; its default is used"));
        }
    };
};
