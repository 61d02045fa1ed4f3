#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "tools/level/_DesignFolder.h"
#include "tools/level/_DesignScene.h"
#include "tools/level/_ToolConvertLevelToJson.h"

// The level tool's commands over the design scene file of a design folder. Each command loads
// the scene, runs its operation and, when the operation succeeded, saves the scene; a failed
// command changes no file. Messages go to the engine log.
class _LevelTool {
public:
    struct RandomSettings {
        std::optional<int> numColorBall, numTubeNull, numMaxBallInATube;
    };

    explicit _LevelTool(_DesignFolder folder, _ToolConvertLevelToJson::Paths paths);

    // The packaged resources and pack list of the asset folder in use, or of another one.
    static _ToolConvertLevelToJson::Paths GamePaths(const std::optional<std::filesystem::path>& assets = std::nullopt);

    bool Random(const RandomSettings& settings);
    // `howToReplace` tells, when the template exists, how the user replaces it where they are.
    bool Accept(std::optional<int> numLevel, bool force, std::string_view howToReplace = _DesignFolder::kForceReplaces);
    bool Load(int numLevel);
    bool Next();
    bool Reload();
    bool ResetLayout();
    // Places copies of the accepted templates `first` to `last` under the converter, in number
    // order, in place of what stood there. Without `last`, every template from `first` on is
    // taken, past gaps in the numbers; a range given must be there whole.
    bool Collect(std::optional<int> first, std::optional<int> last);
    bool Pack(const std::string& nameFile, bool force);
    bool Rebuild(const std::string& packResourcePath, int entry);
    bool StoreText(const std::string& text, const std::optional<std::filesystem::path>& file, bool force);
    // The collected levels as the pack's JSON text, indented.
    bool Dump(std::ostream& out);
    // The collected levels against the pack rules and the solver: not already won, winnable
    // without the extra tube, no two alike.
    bool Check(std::ostream& out);
    bool Render(const std::filesystem::path& png);

    const _DesignFolder& folder() const { return folder_; }
    // The design-time ball spacing of the game's tube settings.
    static float DistanceBallInTube();

private:
    // The design folder's scene; nothing, logged, when the folder is a file or the scene
    // cannot be read.
    std::optional<_DesignScene> LoadScene() const;
    bool Run(const std::function<bool(_DesignScene&)>& operation);

    _DesignFolder folder_;
    _ToolConvertLevelToJson::Paths paths_;
};
