#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/level/_DesignLevel.h"

// The authoring tools' own folder, apart from the player's data: the design scene file and the
// level templates, "Levels/Level_N.json" (accepted levels) and "LevelEdit/Level_N.json" (the
// editing copies a designer keeps).
class _DesignFolder {
public:
    static constexpr const char* kLevels = "Levels";
    static constexpr const char* kLevelEdit = "LevelEdit";
    static constexpr const char* kOverrideVariable = "HUETUBES_DESIGN_DIR";

    explicit _DesignFolder(std::filesystem::path root) : root_(std::move(root)) {}
    // HUETUBES_DESIGN_DIR when set, else "huetubes-design" beside the player's data folder.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path ScenePath() const { return root_ / "scene.json"; }
    std::filesystem::path TemplatePath(const char* folder, int numLevel) const;

    // Templates Level_0, Level_1, ... in Levels, counted up to the first gap.
    int CountTemplates() const;
    // The numbers of every template Level_N.json in `folder`, gaps or not, in order.
    std::vector<int> TemplateNumbers(const char* folder) const;
    // Nothing, with a log line, when the template is missing or broken.
    std::optional<_DesignLevel> ReadTemplate(const char* folder, int numLevel) const;
    // How to replace a template, as the command line offers it.
    static constexpr const char* kForceReplaces = "--force replaces it";

    // Atomic; refuses (false, logged with `howToReplace`) an existing template unless `force`.
    bool WriteTemplate(const char* folder, int numLevel, const _DesignLevel& level, bool force,
                       std::string_view howToReplace = kForceReplaces) const;

private:
    std::filesystem::path root_;
};
