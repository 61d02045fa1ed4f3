/*
 * Moves a design scene between memory and its JSON file. Load reads the whole file and hands the
 * text to Parse, while Save writes what ToJsonText makes. A file that cannot be read or parsed
 * gives no scene at all, which callers must tell apart from the empty scene of a first run.
 */
#include "tools/level/_DesignScene.h"

#include "platform/core/Log.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/JsonReader.h"
#include "platform/save/JsonWriter.h"

// The pointer goes into `levels`, so adding or removing levels there can leave it dangling.
_DesignLevel* _DesignScene::FirstActiveLevel() {
    for (_DesignLevel& level : levels)
        if (level.active) return &level;
    return nullptr;
}

std::string _DesignScene::ToJsonText() const { return platform::JsonWriter::ToJson(*this).dump(1) + "\n"; }

std::optional<_DesignScene> _DesignScene::Parse(const std::string& text, const std::string& source) {
    _DesignScene scene;
    if (const auto failure = platform::JsonReader::ParseStrict(text, scene)) {
        platform::Log::Error(platform::Cat("design scene ", source, ": ", failure->Message()));
        return std::nullopt;
    }
    return scene;
}

std::optional<_DesignScene> _DesignScene::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return _DesignScene{};
    const std::optional<std::string> text = platform::AtomicFile::ReadWhole(file);
    if (!text) {
        platform::Log::Error(platform::Cat("design scene ", file.string(), ": cannot be read"));
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

bool _DesignScene::Save(const std::filesystem::path& file) const {
    return platform::AtomicFile::Write(file, ToJsonText(), platform::AtomicFile::Backup::None);
}
