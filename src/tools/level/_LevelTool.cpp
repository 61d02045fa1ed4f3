/*
 * Carries out the level tool's commands on the design scene file. Commands that change the scene
 * go through Run, which loads it, hands it to the operation and saves it only on success; the
 * operations themselves mostly pass the work to _ToolDesignLevel or _ToolConvertLevelToJson. Dump,
 * Check and Render load the scene but never save it, and StoreText does not use it at all.
 */
#include "tools/level/_LevelTool.h"

#include <algorithm>
#include <ostream>

#include "board/_LevelPackJson.h"
#include "board/_TubeSettingsParam.h"
#include "platform/backend/FrontEnd.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tools/level/_ToolDesignLevel.h"
#include "tools/physics/_GameController.h"
#include "tools/scenes/_DesignSceneView.h"
#include "tools/scenes/_ToolSceneUi.h"

_LevelTool::_LevelTool(_DesignFolder folder, _ToolConvertLevelToJson::Paths paths)
    : folder_(std::move(folder)), paths_(std::move(paths)) {}

_ToolConvertLevelToJson::Paths _LevelTool::GamePaths(const std::optional<std::filesystem::path>& assets) {
    if (assets) return {*assets / "Resources", *assets / "data" / "FileLevel.json"};
    return {platform::AssetRoot::ResourcesFolder(), _FileLevel::AssetPath()};
}

float _LevelTool::DistanceBallInTube() {
    // Read once, on the first call, and kept for the life of the process; a later change to the
    // settings file shows only after a restart.
    static const float distance = _TubeSettingsParam::Load(_TubeSettingsParam::AssetPath()).distanceBallInTube;
    return distance;
}

std::optional<_DesignScene> _LevelTool::LoadScene() const {
    std::error_code error;
    // Only an existing root that is not a folder is refused. A root that does not exist passes,
    // and the missing scene file then loads as a new, empty scene. The error_code overloads keep a
    // file system failure from throwing.
    if (std::filesystem::exists(folder_.root(), error) && !std::filesystem::is_directory(folder_.root(), error)) {
        platform::Log::Error(platform::Cat("design folder ", folder_.root().string(), " is not a folder"));
        return std::nullopt;
    }
    return _DesignScene::Load(folder_.ScenePath());
}

// The operation works on a copy in memory, so returning false drops all its changes to the scene,
// settings included. The folder is made just before saving, so a command that fails on a first run
// leaves no empty folder; if it cannot be made, the failure shows in Save's result.
bool _LevelTool::Run(const std::function<bool(_DesignScene&)>& operation) {
    std::optional<_DesignScene> scene = LoadScene();
    if (!scene) return false;
    if (!operation(*scene)) return false;
    std::error_code error;
    std::filesystem::create_directories(folder_.root(), error);
    return scene->Save(folder_.ScenePath());
}

// Options left out keep the values stored in the scene, and those given are stored for the next
// run: passing only numTubeNull reuses the last colours and capacity. The check looks at the
// merged settings, since a given value may clash with a stored one, and a refusal leaves the
// stored settings as they were.
bool _LevelTool::Random(const RandomSettings& settings) {
    return Run([&](_DesignScene& scene) {
        if (settings.numColorBall) scene.settings._numColorBall = *settings.numColorBall;
        if (settings.numTubeNull) scene.settings._numTubeNull = *settings.numTubeNull;
        if (settings.numMaxBallInATube) scene.settings._numMaxBallInATube = *settings.numMaxBallInATube;
        if (const std::string problem = scene.settings.RandomProblem(); !problem.empty()) {
            platform::Log::Error(problem);
            return false;
        }
        _ToolDesignLevel(scene, folder_, DistanceBallInTube()).RandomLevel();
        return true;
    });
}

bool _LevelTool::Accept(std::optional<int> numLevel, bool force, std::string_view howToReplace) {
    return Run([&](_DesignScene& scene) {
        // The number stays in the scene as the current level number, but only if the accept
        // succeeds.
        if (numLevel) scene.settings._numLevel = *numLevel;
        return _ToolDesignLevel(scene, folder_, DistanceBallInTube()).AcceptLevel(force, howToReplace);
    });
}

bool _LevelTool::Load(int numLevel) {
    return Run([&](_DesignScene& scene) {
        return _ToolDesignLevel(scene, folder_, DistanceBallInTube()).LoadLevelFromResource(numLevel);
    });
}

bool _LevelTool::Next() {
    return Run([&](_DesignScene& scene) { return _ToolDesignLevel(scene, folder_, DistanceBallInTube()).CreateNextLevel(); });
}

bool _LevelTool::Reload() {
    return Run([&](_DesignScene& scene) { return _ToolDesignLevel(scene, folder_, DistanceBallInTube()).ReloadLevel(); });
}

bool _LevelTool::ResetLayout() {
    return Run([&](_DesignScene& scene) {
        _GameController::OnClickReset(scene, DistanceBallInTube());
        return true;
    });
}

bool _LevelTool::Collect(std::optional<int> first, std::optional<int> last) {
    return Run([&](_DesignScene& scene) {
        // TemplateNumbers answers in ascending order, which both binary_search and the use of
        // back() as the highest number rely on. With no templates and no `last`, the range ends at
        // -1, the loop does not run and the converter is left with no levels.
        const std::vector<int> numbers = folder_.TemplateNumbers(_DesignFolder::kLevels);
        const int from = first.value_or(0);
        const int to = last.value_or(numbers.empty() ? -1 : numbers.back());
        std::vector<_DesignLevel> levels;
        for (int n = from; n <= to; ++n) {
            // With templates 0, 1 and 3, a call without `last` collects those three, while a call
            // with `last` 3 fails at 2.
            if (!std::binary_search(numbers.begin(), numbers.end(), n)) {
                // A range asked for is taken whole; without one, every template there is.
                if (!last) continue;
                platform::Log::Error(platform::Cat("not found Level", n, " in Resource folder"));
                return false;
            }
            std::optional<_DesignLevel> level = folder_.ReadTemplate(_DesignFolder::kLevels, n);
            // A template that is listed but cannot be read fails the command even when gaps are
            // allowed; only absent numbers are skipped.
            if (!level) return false;
            level->active = true;
            levels.push_back(std::move(*level));
        }
        scene.converterLevels = std::move(levels);
        _ToolConvertLevelToJson(scene).SetListLevel();
        return true;
    });
}

// The pack list is read after AAAA has succeeded, and only to tell the user which level numbers to
// play; it has no part in the command's result.
bool _LevelTool::Pack(const std::string& nameFile, bool force) {
    return Run([&](_DesignScene& scene) {
        _ToolConvertLevelToJson converter(scene);
        if (!converter.AAAA(nameFile, paths_, force)) return false;
        const std::optional<_FileLevel> fileLevel = _FileLevel::Load(paths_.fileLevel);
        // Level 3 is the first entry of the first pack.
        int first = 3;
        // Sums the lengths of the packs listed before this one. If two packs of 10 and 20 levels
        // come first, this pack starts at 3 + 10 + 20 = 33, and with 5 levels it ends at 37.
        for (int p = 0; fileLevel && p < fileLevel->PackCount(); ++p) {
            if (fileLevel->pathFileLevel[p] == _ToolConvertLevelToJson::PackResourcePath(nameFile)) break;
            first += fileLevel->listLengthFileLevel[p];
        }
        platform::Log::Info(platform::Cat("play it with: huetubes --level ", first, " (its levels are ", first, " to ",
                                          first + static_cast<int>(converter.listLevel().size()) - 1, ")"));
        return true;
    });
}

bool _LevelTool::Rebuild(const std::string& packResourcePath, int entry) {
    // Must come before the join below: the path operator drops the resources folder when its right
    // side is absolute, and \"..\" parts could climb out of it. A refused path ends the command
    // before the scene is loaded.
    if (!platform::Resources::IsSafeRelativePath(packResourcePath)) {
        platform::Log::Error(platform::Cat("rebuild: ", packResourcePath, " is not a path inside the resources"));
        return false;
    }
    return Run([&](_DesignScene& scene) {
        _ToolConvertLevelToJson converter(scene);
        converter.SetListLevel();
        return converter.BBBB(paths_.resources / packResourcePath, entry);
    });
}

// Without `file` the text goes to test.bytes in the resources folder, not to the design folder.
bool _LevelTool::StoreText(const std::string& text, const std::optional<std::filesystem::path>& file, bool force) {
    return _ToolConvertLevelToJson::CreateFileLevelString(text, file.value_or(paths_.resources / "test.bytes"), force);
}

// Converts the collected levels as they stand, without asking the converter for their problems, so
// a level that Check reports can still be looked at here.
bool _LevelTool::Dump(std::ostream& out) {
    std::optional<_DesignScene> scene = LoadScene();
    if (!scene) return false;
    _ToolConvertLevelToJson converter(*scene);
    converter.SetListLevel();
    out << _LevelPackJson::Write(converter.ConvertListLevel(), 1) << "\n";
    return true;
}

bool _LevelTool::Check(std::ostream& out) {
    std::optional<_DesignScene> scene = LoadScene();
    if (!scene) return false;
    _ToolConvertLevelToJson converter(*scene);
    converter.SetListLevel();
    const _ListDataLevel pack = converter.ConvertListLevel();
    // An empty converter counts as a failure; otherwise a check of nothing would report success.
    if (pack.data.empty()) {
        out << "no level under the converter: run collect first\n";
        return false;
    }
    // All the problems are printed, one to a line, so a designer can mend several levels before
    // checking again.
    const std::vector<std::string> problems = converter.Problems(pack);
    for (const std::string& problem : problems) out << problem << "\n";
    if (problems.empty()) out << pack.data.size() << " levels checked: every one can be packed and won\n";
    return problems.empty();
}

bool _LevelTool::Render(const std::filesystem::path& png) {
    std::optional<_DesignScene> scene = LoadScene();
    if (!scene) return false;
    // The engine is local to this call: its scene is filled from the design scene for one picture
    // and goes when the function returns. It is made only once the design scene has loaded.
    platform::Engine engine;
    _ToolSceneUi::AddCamera(engine.scene());
    _DesignSceneView::Rebuild(engine.scene(), *scene);
    return platform::FrontEnd::SaveScreenshot(engine, png);
}
