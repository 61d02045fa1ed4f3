#pragma once
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/save/JsonReader.h"
#include "platform/save/JsonWriter.h"
#include "platform/save/KeyValueFile.h"

namespace platform {

// The default save file: typed values and JSON records under string keys; every change is
// written to disk at once (see KeyValueFile).
class SaveFile : public KeyValueFile {
public:
    static constexpr const char* kFileName = "savefile.json";

    explicit SaveFile(const std::filesystem::path& folder) : KeyValueFile(folder / kFileName) {}

    // The process-wide save file in DataFolder::Current(); it reloads from the new folder when
    // that folder changes, so references to it stay valid.
    static SaveFile& Default();

    // A plain record (one with Fields(visitor)) written whole, members in declaration order.
    template <class Record>
    bool SetRecord(std::string_view key, const Record& record) {
        return SetJson(key, JsonWriter::ToJson(record));
    }

    // Two records in one write of the file (see SetJsons).
    template <class RecordA, class RecordB>
    bool SetRecords(std::string_view keyA, const RecordA& a, std::string_view keyB, const RecordB& b) {
        return SetJsons({{keyA, JsonWriter::ToJson(a)}, {keyB, JsonWriter::ToJson(b)}});
    }

    // Reads the record leniently, member by member, whatever its type tag: a missing or
    // unusable member keeps the value record already holds. False when the key is missing or
    // holds no object. A record read only in part has the file copied aside first, since
    // the reader will write its repair over it.
    template <class Record>
    bool GetRecord(std::string_view key, Record& record) const {
        std::optional<nlohmann::ordered_json> json = GetJsonOfAnyType(key);
        if (!json) return false;
        int unusable = 0;
        const bool read = JsonReader::ReadLenient(*json, record, Cat(path().filename().string(), " \"", key, "\""), &unusable);
        if (!read || unusable > 0 || !HoldsJson(key, *json)) KeepOriginalAside(Cat("holds the record \"", key, "\" read in part or under a wrong type"));
        return read;
    }
};

}  // namespace platform
