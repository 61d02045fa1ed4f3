/*
 * Changes the design scene in memory and reads or stores level templates through the design
 * folder. Most operations revolve around the scene's first active level, which is why random and
 * next hide the other levels before they add theirs. _numLevel in the scene's settings links
 * generating and accepting: RandomLevel sets it and AcceptLevel names and stores the level by it.
 */
#include "tools/level/_ToolDesignLevel.h"

#include <charconv>
#include <vector>

#include "platform/core/Log.h"
#include "tools/level/_DesignLevelCheck.h"
#include "tools/level/_LevelDesigner.h"
#include "tools/level/_ToolConvertLevelToJson.h"
#include "tools/physics/_GameController.h"

namespace {
constexpr const char* kCloneSuffix = "(Clone)";

// The number after the first "_" of a level name, up to the next "_" or "(": Level_4(Clone) is 4.
std::optional<int> NumberInName(const std::string& name) {
    // For Level_4(Clone) start is 5 and end is 7, which leaves "4". A name without a separator,
    // such as Level, has no number.
    const std::size_t start = name.find_first_of("_(");
    if (start == std::string::npos) return std::nullopt;
    const std::size_t end = name.find_first_of("_(", start + 1);
    const std::string part = name.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    int number = 0;
    const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // from_chars stops at the first character that is no digit, so the end is compared too: "4a"
    // and "Testing" are refused, as is a number too large for int.
    if (part.empty() || error != std::errc() || rest != part.data() + part.size()) return std::nullopt;
    return number;
}
}  // namespace

// Every level object of the scene, those placed under the converter too.
void _ToolDesignLevel::HideActiveLevels() {
    for (_DesignLevel& level : _scene.levels) level.active = false;
    for (_DesignLevel& level : _scene.converterLevels) level.active = false;
}

void _ToolDesignLevel::RandomLevel() {
    const _DesignSettings& settings = _scene.settings;
    // Hidden first, so that the level added below becomes the first active one.
    HideActiveLevels();
    _DesignLevel level;
    level.name = "Level_Testing";
    level.numMaxBallInTube = settings._numMaxBallInATube;
    _LevelDesigner designer(_scene, _distance);
    designer.CreateBall(settings._numColorBall, settings._numMaxBallInATube);
    // The tubes must exist before RandomBallToTube fills them. With 5 colours and 2 empty tubes, 7
    // are made.
    designer.CreateListTube(settings._numColorBall + settings._numTubeNull, settings._numMaxBallInATube, level);
    designer.RandomBallToTube(settings._numMaxBallInATube, settings._numColorBall, level.tubes, settings._numTubeNull);
    if (_scene.hasPlayerState) _scene.playerStateNumMaxBallInTube = settings._numMaxBallInATube;
    _scene.levels.push_back(std::move(level));
    // The count of stored templates becomes the number under which AcceptLevel will store this
    // level.
    _scene.settings._numLevel = GetLevelMaxInResource();
}

bool _ToolDesignLevel::AcceptLevel(bool force, std::string_view howToReplace) {
    _DesignLevel* level = _scene.FirstActiveLevel();
    if (!level) {
        platform::Log::Error("you haven't created a level in the scene");
        return false;
    }
    // A reference, so raising a negative number to 0 also changes the scene's settings.
    int& numLevel = _scene.settings._numLevel;
    if (numLevel < 0) numLevel = 0;
    // Renaming and checking work on a copy; the scene's level is overwritten only once the
    // template is stored, so a refusal leaves it as it was.
    _DesignLevel accepted = *level;
    accepted.name = "Level_" + std::to_string(numLevel);
    _ToolConvertLevelToJson converter(_scene);
    // The rules are written for packs, so the level is checked as a pack of one.
    const _ListDataLevel asPack{{converter.GetDataListTube(accepted)}};
    if (const std::string problem = _DesignLevelCheck::Problem(asPack, {&accepted}); !problem.empty()) {
        platform::Log::Error(platform::Cat("the level is not accepted: ", problem));
        return false;
    }
    if (!_folder.WriteTemplate(_DesignFolder::kLevels, numLevel, accepted, force, howToReplace)) return false;
    *level = accepted;
    platform::Log::Info(platform::Cat("<color=green> level has been accepted, name is ", accepted.name, "</color>"));
    platform::Log::Info(platform::Cat("stored as ", _folder.TemplatePath(_DesignFolder::kLevels, numLevel).string()));
    return true;
}

// Does not hide other levels, unlike CreateNextLevel; those already active stay active.
bool _ToolDesignLevel::LoadLevelFromResource(int numLevel) {
    std::optional<_DesignLevel> level = _folder.ReadTemplate(_DesignFolder::kLevelEdit, numLevel);
    if (!level) {
        platform::Log::Error(platform::Cat("not found level", numLevel, " in resource folder"));
        return false;
    }
    level->name += kCloneSuffix;
    level->active = true;
    _scene.levels.push_back(std::move(*level));
    return true;
}

bool _ToolDesignLevel::CreateNextLevel() {
    const _DesignLevel* current = _scene.FirstActiveLevel();
    if (!current) return false;
    const std::optional<int> number = NumberInName(current->name);
    if (!number) {
        platform::Log::Error(platform::Cat("level ", current->name, " has no level number in its name"));
        return false;
    }
    // Read before anything is hidden: if there is no next template, the current level stays
    // active.
    std::optional<_DesignLevel> next = _folder.ReadTemplate(_DesignFolder::kLevels, *number + 1);
    if (!next) {
        platform::Log::Error(platform::Cat("not found Level", *number + 1, " in Resource folder"));
        return false;
    }
    HideActiveLevels();
    // NumberInName ignores the suffix, so the command can be repeated from the copy.
    next->name += kCloneSuffix;
    next->active = true;
    _scene.levels.push_back(std::move(*next));
    return true;
}

bool _ToolDesignLevel::ReloadLevel() {
    // The limit is the one in the scene's settings, not the level's own numMaxBallInTube.
    return _GameController::OnReloadLevelWhenDesigning(_scene, _scene.settings._numMaxBallInATube, _distance);
}
