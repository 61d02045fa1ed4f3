#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/save/RegularFile.h"
#include "platform/save/JsonReader.h"

// Reads the designer data file of one asset (a JSON object) strictly into a record: every
// member present with its type. Any failure is logged naming the file and the member, and the
// record keeps its built-in values.
class _DesignerDataFile {
public:
    template <class Record>
    static bool Read(const std::filesystem::path& file, Record& record) {
        const platform::RegularFile::Result read = platform::RegularFile::Read(file);
        if (!read.text) {
            LogFallback(file, read.problem);
            return false;
        }
        if (const auto failure = platform::JsonReader::ParseStrict(*read.text, record)) {
            LogFallback(file, failure->Message());
            return false;
        }
        return true;
    }

    // A member whose value the asset cannot use: logged, and the built-in value stays.
    static void LogMemberFallback(const std::filesystem::path& file, std::string_view member, std::string_view expected) {
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is not ", expected,
                                           "; its built-in value is used"));
    }

private:
    static void LogFallback(const std::filesystem::path& file, std::string_view problem) {
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": ", problem, "; the built-in values are used"));
    }
};
