/*
 * Converts the level pack list to and from JSON. Load reads the file and passes its text to Parse,
 * which first reads it strictly and then checks the rules that span both arrays. A caller gets
 * either a list that passed every check or nothing, with one log line giving the reason.
 */
#include "board/_FileLevel.h"

#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonReader.h"
#include "platform/save/JsonWriter.h"
#include "platform/save/RegularFile.h"

namespace {
// The first reason the loader could not walk this list, or empty.
std::string Problem(const _FileLevel& fileLevel) {
    // Compared first, because the loop below indexes both arrays with the same number.
    if (fileLevel.pathFileLevel.size() != fileLevel.listLengthFileLevel.size())
        return platform::Cat("pathFileLevel lists ", fileLevel.pathFileLevel.size(), " packs but listLengthFileLevel ",
                             fileLevel.listLengthFileLevel.size());
    if (fileLevel.pathFileLevel.empty()) return "lists no pack";
    for (std::size_t p = 0; p < fileLevel.pathFileLevel.size(); ++p) {
        if (fileLevel.pathFileLevel[p].empty()) return platform::Cat("pathFileLevel[", p, "] is not a resource path");
        // A pack without entries would leave a replay draw with an empty range.
        if (fileLevel.listLengthFileLevel[p] < 1)
            return platform::Cat("listLengthFileLevel[", p, "] is not a positive entry count");
    }
    return {};
}
}  // namespace

std::string _FileLevel::ToJsonText() const { return platform::JsonWriter::ToJson(*this).dump(2) + "\n"; }

std::optional<_FileLevel> _FileLevel::Parse(std::string_view text, std::string_view source) {
    _FileLevel fileLevel;
    const auto failure = platform::JsonReader::ParseStrict(text, fileLevel);
    // Problem looks only at a list that was read completely. Empty text means success, so each
    // rule it adds must return a non-empty reason.
    const std::string problem = failure ? failure->Message() : Problem(fileLevel);
    if (!problem.empty()) {
        platform::Log::Error(platform::Cat("level pack list ", source, ": ", problem));
        return std::nullopt;
    }
    return fileLevel;
}

std::optional<_FileLevel> _FileLevel::Load(const std::filesystem::path& file) {
    const platform::RegularFile::Result read = platform::RegularFile::Read(file);
    if (!read.text) {
        platform::Log::Error(platform::Cat("level pack list ", file.string(), ": ", read.problem));
        return std::nullopt;
    }
    return Parse(*read.text, file.string());
}

std::filesystem::path _FileLevel::AssetPath() { return platform::AssetRoot::DataFile("FileLevel.json"); }
