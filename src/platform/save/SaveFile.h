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

    // Reads the record leniently: a missing or wrong-typed member keeps the value record
    // already holds. False when the key is missing or holds no record.
    template <class Record>
    bool GetRecord(std::string_view key, Record& record) const {
        std::optional<nlohmann::ordered_json> json = GetJson(key);
        if (!json) return false;
        return JsonReader::ReadLenient(*json, record, Cat(path().filename().string(), " \"", key, "\""));
    }
};

}  // namespace platform
