/*
 * Loads one JSON object at construction and then copies single fields into variables that already
 * hold defaults. Each getter asks Find for the member, checks type and range, and assigns only
 * when everything passes, so a rejected field leaves its variable untouched.
 */
#include "platform/save/DesignerFile.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/JsonReader.h"

namespace platform {

DesignerFile::DesignerFile(std::filesystem::path file) : file_(std::move(file)) {
    const std::optional<std::string> text = AtomicFile::ReadWhole(file_);
    // Without text json_ stays null, and malformed text gives a discarded value. Neither is an
    // object, so IsLoaded covers both cases.
    if (text) json_ = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json_.is_object())
        Log::Error(Cat("designer data ", file_.string(), ": the file ",
                       text ? "is not a JSON object" : "cannot be read", "; every field keeps its default"));
}

const nlohmann::ordered_json* DesignerFile::Find(const char* field) const {
    // The constructor has already logged the unusable file, so its fields are not reported one by
    // one.
    if (!IsLoaded()) return nullptr;
    const auto found = json_.find(field);
    if (found == json_.end()) {
        LogFallback(field, "is missing");
        return nullptr;
    }
    return &*found;
}

void DesignerFile::Number(const char* field, float& value, float min, float max) const {
    const nlohmann::ordered_json* json = Find(field);
    if (!json) return;
    // NAN stands for a value of the wrong type: it fails both comparisons below, so one negated
    // test rejects it along with numbers out of range.
    const double number = json->is_number() ? json->get<double>() : NAN;
    if (!(number >= min && number <= max)) {
        LogFallback(field, Cat("is not a number from ", min, " to ", max));
        return;
    }
    value = static_cast<float>(number);
}

void DesignerFile::Integer(const char* field, int& value, int min, int max) const {
    const nlohmann::ordered_json* json = Find(field);
    if (!json) return;
    // The fit test must come first, since get<int> would silently narrow a larger number.
    if (!JsonReader::FitsInteger<int>(*json) || json->get<int>() < min || json->get<int>() > max) {
        LogFallback(field, Cat("is not a whole number from ", min, " to ", max));
        return;
    }
    value = json->get<int>();
}

void DesignerFile::Text(const char* field, std::string& value) const {
    const nlohmann::ordered_json* json = Find(field);
    if (!json) return;
    if (!json->is_string() || json->get<std::string>().empty()) {
        LogFallback(field, "is not a text");
        return;
    }
    value = json->get<std::string>();
}

void DesignerFile::LogFallback(const char* field, const std::string& problem) const {
    Log::Error(Cat("designer data ", file_.string(), ": ", field, " ", problem, "; the default is used"));
}

}  // namespace platform
