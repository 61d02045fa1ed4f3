#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/save/BoundedJson.h"
#include "platform/save/JsonReader.h"

namespace platform {

// Reads a designer data file, one JSON object, into a record with Fields(visitor) (see
// JsonWriter). Lenient: a file that cannot be read or is not an object, a missing member and a
// member of the wrong type are each logged, naming the file and member, and whatever was not
// read keeps the value the record already holds (its default).
class JsonAssetFile {
public:
    // False when the file gave nothing at all.
    template <class Record>
    static bool Read(const std::filesystem::path& file, Record& record) {
        const BoundedJson::Result read = BoundedJson::ReadFile(file);
        if (!read.json || !read.json->is_object()) {
            Log::Error(Cat("designer data ", file.string(), " ", (read.json ? "is not a JSON object" : read.problem),
                           "; its defaults are used"));
            return false;
        }
        const nlohmann::ordered_json& json = *read.json;
        MissingMembers missing(json, file.string(), "");
        record.Fields(missing);
        return JsonReader::ReadLenient(json, record, Cat("designer data ", file.string()));
    }

private:
    // Logs every member the record lists that the JSON object lacks, nested records included.
    class MissingMembers {
    public:
        MissingMembers(const nlohmann::ordered_json& object, std::string file, std::string prefix)
            : object_(object), file_(std::move(file)), prefix_(std::move(prefix)) {}

        template <class T>
        void Field(const char* name, T& value) {
            const std::string member = prefix_ + name;
            auto found = object_.find(name);
            if (found == object_.end()) {
                Log::Error(Cat("designer data ", file_, ": member ", member, " is missing; its default is used"));
            } else if constexpr (requires(MissingMembers& v) { value.Fields(v); }) {
                if (!found->is_object()) return;  // the reader reports the wrong type
                MissingMembers nested(*found, file_, member + ".");
                value.Fields(nested);
            }
        }

    private:
        const nlohmann::ordered_json& object_;
        std::string file_;
        std::string prefix_;
    };
};

}  // namespace platform
