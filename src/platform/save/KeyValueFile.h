#pragma once
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/save/AtomicFile.h"
#include "platform/save/BoundedJson.h"

namespace platform {

// Typed values under string keys, kept in memory and written whole, atomically, on every
// change. The file is one JSON object whose members carry their type:
//   {"numCoin": {"type": "int", "value": 5}, ...}
// The file is read entry by entry: an entry not of this shape (or holding text that is not
// valid UTF-8) is dropped with a log line, the others are kept, and the original file is kept
// aside. A file with no usable entry, one that is not JSON or one over the size or nesting limit
// of BoundedJson is treated as unreadable (moved aside, backup tried, else empty). A missing key or one of another type gives the caller's fallback; the
// wrong type is logged. Setters return false when the value was refused or could not be
// written to disk (it is then still held in memory); both cases are logged.
class KeyValueFile {
public:
    using DateTime = std::chrono::system_clock::time_point;

    explicit KeyValueFile(std::filesystem::path path);

    // Drops what is in memory and loads the file at path.
    void Open(std::filesystem::path path);
    const std::filesystem::path& path() const { return path_; }

    bool KeyExists(std::string_view key) const;
    bool DeleteKey(std::string_view key);

    bool SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int fallback = 0) const;
    bool SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool fallback = false) const;
    bool SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool SetText(std::string_view key, std::string_view value);
    std::string GetText(std::string_view key, std::string fallback = {}) const;
    // Stored as whole microseconds since 1970-01-01 UTC.
    bool SetDateTime(std::string_view key, DateTime value);
    DateTime GetDateTime(std::string_view key, DateTime fallback = {}) const;
    bool SetJson(std::string_view key, nlohmann::ordered_json value);
    std::optional<nlohmann::ordered_json> GetJson(std::string_view key) const;
    // The value whatever its type tag, for a reader that takes what it can of it; a tag other
    // than json is logged unless told not to.
    std::optional<nlohmann::ordered_json> GetJsonOfAnyType(std::string_view key, bool logWrongType = true) const;
    // The key holds exactly value, as json.
    bool HoldsJson(std::string_view key, const nlohmann::ordered_json& value) const;
    // Copies the file as it was opened aside (once), before a reader that took part of it
    // writes over it.
    void KeepOriginalAside(std::string_view why) const;
    // Several values in one write of the file: a process ended at any moment leaves all of
    // them stored or none.
    bool SetJsons(std::vector<std::pair<std::string_view, nlohmann::ordered_json>> values);

private:
    bool Set(std::string_view key, std::string_view type, nlohmann::ordered_json value);
    // Set without writing the file.
    bool Put(std::string_view key, std::string_view type, nlohmann::ordered_json value);
    // The stored value, or nullptr when the key is missing or holds another type (logged).
    const nlohmann::ordered_json* Find(std::string_view key, std::string_view type) const;
    void LogUnusable(std::string_view key, std::string_view what) const;
    bool Save() const;
    struct ReadEntry {
        std::string key;
        nlohmann::ordered_json value;
        std::string problem;  // why the entry is dropped; empty when it reads
    };

    // Takes every entry of our shape from file (the main file or its backup); a text that is
    // not JSON, or an object without one usable entry, is refused.
    AtomicFile::Verdict Judge(const std::string& content, const std::filesystem::path& file);
    // The members of the object in content: all of them when it parses whole, else each one
    // parsed on its own (see BoundedJson::ObjectMembers); none when it is no object.
    static std::vector<ReadEntry> ReadEntries(const std::string& content);
    static ReadEntry ReadMember(const BoundedJson::Member& member);
    static bool IsOurEntry(const nlohmann::ordered_json& entry);
    // content with U+FFFD in place of every byte that is not valid UTF-8; nothing when it is valid.
    static std::optional<std::string> WithoutInvalidUtf8(const std::string& content);
    // JSON holds only valid UTF-8 text; anything else would make every later save fail.
    static bool IsStorable(std::string_view key, const nlohmann::ordered_json& value);

    std::filesystem::path path_;
    nlohmann::ordered_json entries_ = nlohmann::ordered_json::object();
    // Set once a copy of the file as it was opened is kept aside.
    mutable bool originalKeptAside_ = false;
};

}  // namespace platform
