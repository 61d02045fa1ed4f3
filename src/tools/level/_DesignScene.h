#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/level/_DesignBall.h"
#include "tools/level/_DesignLevel.h"
#include "tools/level/_DesignSettings.h"

// The design scene the authoring tools work on, kept as one JSON file: the designer's settings,
// the level objects at the scene root, the levels placed under the level-pack converter, the
// balls standing loose at the scene root, and the scene's player state.
struct _DesignScene {
    _DesignSettings settings;
    std::vector<_DesignLevel> levels;
    std::vector<_DesignLevel> converterLevels;
    std::vector<_DesignBall> looseBalls;
    bool hasPlayerState = true;
    std::int32_t playerStateNumMaxBallInTube = 0;
    // Every ball the designer has made so far; numbers the next one.
    std::int32_t numBallMade = 0;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("settings", settings);
        v.Field("levels", levels);
        v.Field("converterLevels", converterLevels);
        v.Field("looseBalls", looseBalls);
        v.Field("hasPlayerState", hasPlayerState);
        v.Field("playerStateNumMaxBallInTube", playerStateNumMaxBallInTube);
        v.Field("numBallMade", numBallMade);
    }

    // The first active level at the scene root, or none.
    _DesignLevel* FirstActiveLevel();

    std::string ToJsonText() const;
    // Every member must be there with its type; a failure logs naming the file and member.
    static std::optional<_DesignScene> Parse(const std::string& text, const std::string& source);
    // A scene file that does not exist yet is a new, empty scene.
    static std::optional<_DesignScene> Load(const std::filesystem::path& file);
    // Atomic: the old file stands when the write fails.
    bool Save(const std::filesystem::path& file) const;

    bool operator==(const _DesignScene&) const = default;
};
