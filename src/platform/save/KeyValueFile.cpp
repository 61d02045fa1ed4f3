#include "platform/save/KeyValueFile.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/BoundedJson.h"
#include "platform/save/JsonReader.h"

namespace platform {

namespace {
constexpr const char* kType = "type";
constexpr const char* kValue = "value";

// These names are written into the file. Changing one makes entries saved under the old name fail
// the type comparison in Find, so their getters return the fallback.
constexpr const char* kInt = "int";
constexpr const char* kBool = "bool";
constexpr const char* kFloat = "float";
constexpr const char* kText = "text";
constexpr const char* kDateTime = "datetime";
constexpr const char* kJson = "json";

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path) { Open(std::move(path)); }

void KeyValueFile::Open(std::filesystem::path path) {
    path_ = std::move(path);
    entries_ = nlohmann::ordered_json::object();
    bool readInPart = false;
    AtomicFile::Load(
        path_,
        [this, &readInPart](const std::string& content, const std::filesystem::path& candidate) {
            const AtomicFile::Verdict verdict = Judge(content, candidate);
            readInPart = verdict == AtomicFile::Verdict::TakeAndSetAside;
            return verdict;
        },
        BoundedJson::Limits{}.maxBytes);
    // The original is now kept aside: the readable entries become the file at once, so that
    // the next start does not fall back to the older backup.
    if (readInPart) Save();
    originalKeptAside_ = readInPart;
}

void KeyValueFile::KeepOriginalAside(std::string_view why) const {
    if (originalKeptAside_) return;
    originalKeptAside_ = true;
    std::error_code error;
    if (std::filesystem::is_regular_file(path_, error)) AtomicFile::CopyAside(path_, why);
}

AtomicFile::Verdict KeyValueFile::Judge(const std::string& content, const std::filesystem::path& file) {
    std::vector<ReadEntry> read = ReadEntries(content);
    if (read.empty()) {
        // Either nothing pairs up as an object, or one value that is not an object.
        const BoundedJson::Result parsed = BoundedJson::Parse(content);
        if (!parsed.json || !parsed.json->is_object()) {
            Log::Error(Cat("save: ", file.string(), " ", parsed.json ? "is not one JSON object" : parsed.problem));
            return AtomicFile::Verdict::Refuse;
        }
    }
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    std::size_t badEntries = 0;
    for (ReadEntry& entry : read) {
        if (entry.problem.empty() && !IsOurEntry(entry.value)) entry.problem = "is not a typed entry";
        if (!entry.problem.empty()) {
            ++badEntries;
            Log::Error(Cat("save: entry \"", entry.key, "\" in ", file.string(), " ", entry.problem,
                           "; it takes its first-run value"));
        } else {
            entries[entry.key] = std::move(entry.value);
        }
    }
    if (badEntries > 0 && entries.empty()) return AtomicFile::Verdict::Refuse;
    entries_ = std::move(entries);
    return badEntries == 0 ? AtomicFile::Verdict::Take : AtomicFile::Verdict::TakeAndSetAside;
}

std::vector<KeyValueFile::ReadEntry> KeyValueFile::ReadEntries(const std::string& content) {
    std::vector<ReadEntry> read;
    BoundedJson::Result parsed = BoundedJson::Parse(content);
    if (parsed.json && parsed.json->is_object()) {
        for (auto& [key, value] : parsed.json->items()) read.push_back({key, std::move(value), {}});
        return read;
    }
    if (parsed.json) return read;
    // The whole text is refused for something inside it: each member is read on its own, within
    // the same limits as the file, so the fault costs only the member that holds it.
    const std::optional<std::vector<BoundedJson::Member>> members = BoundedJson::ObjectMembers(content);
    if (!members) return read;
    for (const BoundedJson::Member& member : *members) read.push_back(ReadMember(member));
    return read;
}

KeyValueFile::ReadEntry KeyValueFile::ReadMember(const BoundedJson::Member& member) {
    const std::string text = Cat("{", member.key, ":", member.value, "}");
    BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (parsed.json && parsed.json->size() == 1) {
        auto only = parsed.json->begin();
        return {only.key(), std::move(only.value()), {}};
    }
    // The key as far as it can be shown.
    const std::string quoted(member.key);
    std::string key = quoted.substr(1, quoted.size() - 2);
    const BoundedJson::Result keyParsed = BoundedJson::Parse(quoted);
    if (keyParsed.json && keyParsed.json->is_string()) key = keyParsed.json->get<std::string>();
    const std::optional<std::string> repaired = WithoutInvalidUtf8(text);
    if (repaired) {
        key = WithoutInvalidUtf8(key).value_or(key);
        if (BoundedJson::Parse(*repaired).json) return {key, nullptr, "holds text that is not valid UTF-8"};
    }
    return {key, nullptr, parsed.json ? "is not one entry" : parsed.problem};
}

// Checks the shape only. An entry with an unfamiliar type name or a value that does not match its
// type passes here, is written back by Save, and is rejected later by the getter that asks for it.
bool KeyValueFile::IsOurEntry(const nlohmann::ordered_json& entry) {
    if (!entry.is_object() || !entry.contains(kValue)) return false;
    auto type = entry.find(kType);
    return type != entry.end() && type->is_string();
}

// Returns the content with invalid bytes replaced, or nothing when it was valid already. The whole
// content is treated as one JSON string, dumped and parsed back, which undoes the quoting and
// leaves only the replacements as differences.
std::optional<std::string> KeyValueFile::WithoutInvalidUtf8(const std::string& content) {
    // Dumping a text with the replace handler puts U+FFFD in place of every invalid byte.
    const std::string quoted =
        nlohmann::ordered_json(content).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string repaired = nlohmann::ordered_json::parse(quoted).get<std::string>();
    if (repaired == content) return std::nullopt;
    return repaired;
}

// A trial dump with the default strict handler throws type_error on invalid UTF-8. Key and value
// are tried together, since either one would make the dump in Save throw once it was among the
// entries.
bool KeyValueFile::IsStorable(std::string_view key, const nlohmann::ordered_json& value) {
    try {
        nlohmann::ordered_json probe = nlohmann::ordered_json::object();
        probe[std::string(key)] = value;
        (void)probe.dump();
        return true;
    } catch (const nlohmann::ordered_json::type_error&) {
        return false;
    }
}

bool KeyValueFile::KeyExists(std::string_view key) const { return entries_.contains(key); }

bool KeyValueFile::DeleteKey(std::string_view key) {
    auto found = entries_.find(key);
    // A key that is already absent counts as deleted, and the file is not rewritten.
    if (found == entries_.end()) return true;
    entries_.erase(found);
    return Save();
}

bool KeyValueFile::Set(std::string_view key, std::string_view type, nlohmann::ordered_json value) {
    return Put(key, type, std::move(value)) && Save();
}

bool KeyValueFile::Put(std::string_view key, std::string_view type, nlohmann::ordered_json value) {
    if (!IsStorable(key, value)) {
        Log::Error(Cat("save: key \"", key, "\" not stored in ", path_.string(), ": key or text is not valid UTF-8"));
        return false;
    }
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    entry[kType] = type;
    entry[kValue] = std::move(value);
    entries_[std::string(key)] = std::move(entry);
    return true;
}

// SetInt("a", 5) stores {"type": "int", "value": 5}; asking for that key as a float logs "holds
// int, not float" and gives null. An absent key gives null without a log line. The pointer refers
// into entries_, so it must not be kept across a change to them.
const nlohmann::ordered_json* KeyValueFile::Find(std::string_view key, std::string_view type) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    const std::string& stored = found->at(kType).get_ref<const std::string&>();
    if (stored != type) {
        LogUnusable(key, Cat("holds ", stored, ", not ", type));
        return nullptr;
    }
    return &found->at(kValue);
}

void KeyValueFile::LogUnusable(std::string_view key, std::string_view what) const {
    Log::Error(Cat("save: key \"", key, "\" in ", path_.string(), " ", what, "; using the default"));
}

// Writes every entry, not just the changed one, indented by one tab per level.
bool KeyValueFile::Save() const { return AtomicFile::Write(path_, entries_.dump(1, '\t')); }

bool KeyValueFile::SetInt(std::string_view key, int value) { return Set(key, kInt, value); }

int KeyValueFile::GetInt(std::string_view key, int fallback) const {
    const nlohmann::ordered_json* value = Find(key, kInt);
    if (!value) return fallback;
    // The type name does not vouch for the value, which comes from a file: 3000000000 marked as
    // int exceeds 2147483647 and yields the fallback.
    if (JsonReader::FitsInteger<int>(*value)) return value->get<int>();
    LogUnusable(key, "is not a 32-bit integer");
    return fallback;
}

bool KeyValueFile::SetBool(std::string_view key, bool value) { return Set(key, kBool, value); }

bool KeyValueFile::GetBool(std::string_view key, bool fallback) const {
    const nlohmann::ordered_json* value = Find(key, kBool);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    LogUnusable(key, "is not true or false");
    return fallback;
}

bool KeyValueFile::SetFloat(std::string_view key, float value) {
    // JSON has no form for them: they would come back as null.
    if (!std::isfinite(value)) {
        Log::Error(Cat("save: key \"", key, "\" not stored in ", path_.string(), ": the number is not finite"));
        return false;
    }
    return Set(key, kFloat, value);
}

float KeyValueFile::GetFloat(std::string_view key, float fallback) const {
    const nlohmann::ordered_json* value = Find(key, kFloat);
    if (!value) return fallback;
    // Whole numbers are accepted too, so a 2 without a fraction reads as 2.0. The range is checked
    // as a double before narrowing: 1e39 is above the largest float, about 3.4e38, and is
    // rejected.
    if (value->is_number() && std::abs(value->get<double>()) <= std::numeric_limits<float>::max())
        return value->get<float>();
    LogUnusable(key, "is not a 32-bit float");
    return fallback;
}

bool KeyValueFile::SetText(std::string_view key, std::string_view value) { return Set(key, kText, value); }

std::string KeyValueFile::GetText(std::string_view key, std::string fallback) const {
    const nlohmann::ordered_json* value = Find(key, kText);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    LogUnusable(key, "is not a text");
    return fallback;
}

bool KeyValueFile::SetDateTime(std::string_view key, DateTime value) {
    // Stored as whole microseconds since the clock's epoch. Anything finer is cut off toward zero,
    // so a time 1999 nanoseconds after the epoch comes back as 1 microsecond.
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(value.time_since_epoch()).count();
    return Set(key, kDateTime, static_cast<std::int64_t>(micros));
}

KeyValueFile::DateTime KeyValueFile::GetDateTime(std::string_view key, DateTime fallback) const {
    const nlohmann::ordered_json* value = Find(key, kDateTime);
    if (!value) return fallback;
    // Within the clock's range, so that the conversion to its finer ticks cannot overflow.
    constexpr std::int64_t kLimit = std::chrono::duration_cast<std::chrono::microseconds>(DateTime::duration::max()).count();
    // FitsInteger rules out fractions and unsigned values beyond the signed range before get is
    // used. With 64-bit nanosecond ticks the limit is 9223372036854775 microseconds, and
    // multiplying by 1000 still fits.
    if (JsonReader::FitsInteger<std::int64_t>(*value) && value->get<std::int64_t>() >= -kLimit &&
        value->get<std::int64_t>() <= kLimit)
        return DateTime(std::chrono::duration_cast<DateTime::duration>(
            std::chrono::microseconds(value->get<std::int64_t>())));
    LogUnusable(key, "is not a date and time");
    return fallback;
}

bool KeyValueFile::SetJson(std::string_view key, nlohmann::ordered_json value) {
    return Set(key, kJson, std::move(value));
}

bool KeyValueFile::SetJsons(std::vector<std::pair<std::string_view, nlohmann::ordered_json>> values) {
    bool stored = true;
    for (auto& [key, value] : values) stored = Put(key, kJson, std::move(value)) && stored;
    return Save() && stored;
}

std::optional<nlohmann::ordered_json> KeyValueFile::GetJsonOfAnyType(std::string_view key, bool logWrongType) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    const std::string& stored = found->at(kType).get_ref<const std::string&>();
    if (stored != kJson && logWrongType)
        Log::Error(Cat("save: key \"", key, "\" in ", path_.string(), " holds ", stored, ", not ", kJson,
                       "; its value is read as ", kJson));
    return found->at(kValue);
}

bool KeyValueFile::HoldsJson(std::string_view key, const nlohmann::ordered_json& value) const {
    auto found = entries_.find(key);
    return found != entries_.end() && found->at(kType) == kJson && found->at(kValue) == value;
}

std::optional<nlohmann::ordered_json> KeyValueFile::GetJson(std::string_view key) const {
    const nlohmann::ordered_json* value = Find(key, kJson);
    if (!value) return std::nullopt;
    // Hands out a copy, so changes made by the caller reach the store only through SetJson.
    return *value;
}

}  // namespace platform
