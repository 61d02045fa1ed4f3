/*
 * Converts between design levels and the encoded packs the game reads. Packing collects pointers
 * to the active converter levels, turns each into pack data, checks the result, prepares the new
 * pack list in memory and only then writes the pack and the list. Rebuilding goes the other way:
 * it reads a pack, takes one entry and lays its tubes and balls out in the scene. _listLevel ties
 * the steps together, so SetListLevel has to run before the methods that convert, check or hide
 * the collected levels; AAAA calls it itself, BBBB does not.
 */
#include "tools/level/_ToolConvertLevelToJson.h"

#include <algorithm>

#include "board/_CreatorTube.h"
#include "board/_TubeFacade.h"
#include "board/_TubeSettingsParam.h"
#include "board/templates/_DataTemplateTube.h"
#include "board/_FileLevel.h"
#include "board/_KeySaveLevelDataJson.h"
#include "board/_LevelPackJson.h"
#include "board/_LevelPackReader.h"
#include "platform/core/Log.h"
#include "platform/save/AesContainer.h"
#include "platform/save/AtomicFile.h"
#include "tools/content/_LevelPackWriter.h"
#include "tools/content/_LevelSolver.h"
#include "tools/content/_PackChecker.h"
#include "tools/content/_TubeLayoutPositions.h"
#include "tools/level/_DesignLevelCheck.h"

namespace {
// Pack coordinates are divided by this when a level is rebuilt: a stored 250 is 2.5 in the scene.
constexpr float kValueMultiply = 100.0f;

// The error_code overload does not throw; a path whose state cannot be determined counts as
// absent.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The result is that of the write alone. A folder that could not be created is not reported
// separately, as the write into it then fails.
bool WriteWhole(const std::filesystem::path& file, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return platform::AtomicFile::Write(file, content, platform::AtomicFile::Backup::None);
}
}  // namespace

// The empty test is needed because all_of is true for an empty range. Since '/' and '.' are
// refused, a name cannot lead out of the pack folder: "0_99" passes, "a/b" does not.
bool _ToolConvertLevelToJson::IsValidPackName(const std::string& nameFile) {
    return !nameFile.empty() && std::all_of(nameFile.begin(), nameFile.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// "0_99" gives "FileMapUpdate/level0_99.bytes". ListedWith looks for this exact text in the pack
// list, so a change of form would make listed packs look new.
std::string _ToolConvertLevelToJson::PackResourcePath(const std::string& nameFile) {
    return "FileMapUpdate/level" + nameFile + ".bytes";
}

// The list points at the scene's own levels rather than at copies, so collect again after
// converterLevels gains or loses a level.
void _ToolConvertLevelToJson::SetListLevel() {
    _listLevel.clear();
    for (_DesignLevel& level : _scene.converterLevels)
        if (level.active) _listLevel.push_back(&level);
    platform::Log::Info(platform::Cat("aaaaaaaa         ====   ", _listLevel.size()));
}

// Entry k of the pack comes from _listLevel[k]; _DesignLevelCheck::Problem is given both and
// relies on the same order.
_ListDataLevel _ToolConvertLevelToJson::ConvertListLevel() {
    _ListDataLevel pack;
    for (_DesignLevel* level : _listLevel) pack.data.push_back(GetDataListTube(*level));
    return pack;
}

// Every refusal comes before WritePackThenList, so a refused pack leaves both files untouched.
bool _ToolConvertLevelToJson::AAAA(const std::string& nameFile, const Paths& paths, bool force) {
    if (!IsValidPackName(nameFile)) {
        platform::Log::Error(platform::Cat("pack name \"", nameFile, "\" may hold only letters, digits, _ and -"));
        return false;
    }
    SetListLevel();
    const _ListDataLevel pack = ConvertListLevel();
    if (pack.data.empty()) {
        platform::Log::Error("no level under the converter: nothing to pack");
        return false;
    }
    // Broken rules stop the pack even with `force`, which only overrides the problems gathered
    // next and the existing pack or list entry.
    if (const std::string rules = _DesignLevelCheck::Problem(pack, {_listLevel.begin(), _listLevel.end()});
        !rules.empty()) {
        platform::Log::Error(platform::Cat("the pack is not written: ", rules));
        return false;
    }
    const std::vector<std::string> problems = Problems(pack);
    // With `force` the problems are still logged, one line each, so that the log shows what was
    // packed in spite of them.
    for (const std::string& problem : problems)
        platform::Log::Error(platform::Cat(force ? "packed all the same: " : "the pack is not written: ", problem));
    if (!problems.empty() && !force) {
        platform::Log::Error("--force packs these levels all the same");
        return false;
    }
    const std::string resourcePath = PackResourcePath(nameFile);
    const std::filesystem::path file = paths.resources / resourcePath;
    if (!force && Exists(file)) {
        platform::Log::Error(platform::Cat("pack ", file.string(), " exists; --force replaces it"));
        return false;
    }
    // The new list is built in memory before the pack is written: an unreadable list, or an entry
    // that may not be replaced, ends the run with no file changed.
    const std::optional<_FileLevel> fileLevel =
        ListedWith(resourcePath, static_cast<int>(pack.data.size()), paths.fileLevel, force);
    if (!fileLevel) return false;
    const std::string text = _LevelPackJson::Write(pack);
    platform::Log::Info(text);
    const platform::AesContainer::Bytes bytes = _LevelPackWriter::Bytes(pack);
    // The view carries an explicit length because the encoded bytes may contain zeros; `bytes`
    // must outlive the call.
    if (!WritePackThenList(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                           paths.fileLevel, fileLevel->ToJsonText()))
        return false;
    // Set only after both files are written, so after a failure content() still gives the text of
    // the last successful pack.
    _content = text;
    platform::Log::Info(platform::Cat("pack ", resourcePath, " written with ", pack.data.size(), " levels"));
    return true;
}

// `pack` must be the conversion of the current _listLevel, as the rule check pairs the two.
std::vector<std::string> _ToolConvertLevelToJson::Problems(const _ListDataLevel& pack) const {
    if (std::string rules = _DesignLevelCheck::Problem(pack, {_listLevel.begin(), _listLevel.end()}); !rules.empty())
        return {std::move(rules)};
    const _LevelSolver solver;
    _PackChecker checker(solver);
    checker.Check("the collected levels", pack);
    return checker.problems();
}

// Two files, one change: when the pack list cannot be written the pack file is put back as it
// was (removed, when it is new), so that neither file has changed and a re-run starts afresh.
bool _ToolConvertLevelToJson::WritePackThenList(const std::filesystem::path& packFile, std::string_view packBytes,
                                                const std::filesystem::path& listFile, std::string_view listText) {
    // Stays empty when there is no old pack; the undo step below reads that as "remove the new
    // file".
    std::optional<std::string> before;
    // The old content is read only if the file exists. If that fails, nothing could be put back
    // later, so the method stops before writing.
    if (Exists(packFile) && !(before = platform::AtomicFile::ReadWhole(packFile))) {
        platform::Log::Error(platform::Cat("pack ", packFile.string(), " cannot be read to be replaced; nothing is written"));
        return false;
    }
    if (!WriteWhole(packFile, packBytes)) return false;
    // The list goes last, so it does not name a new pack before that pack is on disk.
    if (WriteWhole(listFile, listText)) return true;
    std::error_code error;
    const bool putBack = before ? WriteWhole(packFile, *before) : std::filesystem::remove(packFile, error);
    platform::Log::Error(platform::Cat("pack list ", listFile.string(), " cannot be written; ",
                                       putBack ? "the pack file is as it was" : "the pack file could not be put back: " +
                                                                                     packFile.string()));
    return false;
}

// The pack list with the pack at its end, or in its old place with `force`.
std::optional<_FileLevel> _ToolConvertLevelToJson::ListedWith(const std::string& resourcePath, int count,
                                                              const std::filesystem::path& file, bool force) {
    std::optional<_FileLevel> fileLevel = _FileLevel::Load(file);
    if (!fileLevel) return std::nullopt;
    // pathFileLevel and listLengthFileLevel are parallel: index i of one belongs to index i of the
    // other, so a new pack is appended to both.
    auto& paths = fileLevel->pathFileLevel;
    const auto found = std::find(paths.begin(), paths.end(), resourcePath);
    if (found == paths.end()) {
        paths.push_back(resourcePath);
        fileLevel->listLengthFileLevel.push_back(count);
    } else if (!force) {
        platform::Log::Error(platform::Cat("pack list ", file.string(), " lists ", resourcePath, " already; --force replaces it"));
        return std::nullopt;
    } else {
        // Only the count changes: a pack found at index 2 keeps that place and gets a new length
        // at index 2. The file itself is written by the caller.
        fileLevel->listLengthFileLevel[found - paths.begin()] = count;
    }
    return fileLevel;
}

// The capacity is worked out from the active balls, not taken from level.numMaxBallInTube: tubes
// with 4, 4 and 0 balls give 4. A tube without a holder still gets an entry, with no balls.
_DataJsonLevel _ToolConvertLevelToJson::GetDataListTube(_DesignLevel& level) {
    _DataJsonLevel data;
    int i = 0;
    for (const _DesignTube& tube : level.tubes) {
        if (!tube.active) continue;
        // i advances for active tubes only. With the second of three tubes inactive, the third is
        // tube 1 and looks for "ParentListBall_tube_1".
        const _DesignHolder* holder = HolderOf(level, i++);
        if (holder) {
            const int count = static_cast<int>(std::count_if(holder->balls.begin(), holder->balls.end(),
                                                              [](const _DesignBall& b) { return b.active; }));
            data.numMaxBallInTube = std::max(data.numMaxBallInTube, count);
        }
        data.dataTubeInLevels.push_back(GetDataTube(tube, holder));
    }
    return data;
}

// Tube i's holder is the level's holder "ParentListBall_tube_i", found by the tube's place in
// the level, not its name. A tube that keeps its holder itself (a rebuilt pack level) uses that
// one, so that a rebuilt level converts back to the same entry.
const _DesignHolder* _ToolConvertLevelToJson::HolderOf(const _DesignLevel& level, int i) {
    // The search by name comes first and looks at every tube, inactive ones too, because a holder
    // may be recorded with another tube than the one it serves.
    const std::string name = "ParentListBall_tube_" + std::to_string(i);
    for (const _DesignTube& tube : level.tubes)
        if (tube.hasParentListBall && !tube.parentListBall.isChildOfTube && tube.parentListBall.name == name)
            return &tube.parentListBall;
    int k = 0;
    for (const _DesignTube& tube : level.tubes) {
        if (!tube.active) continue;
        // Stops at the i-th active tube, counted as in GetDataListTube. A holder there that is not
        // the tube's own child was already ruled out by name, so the answer is null.
        if (k++ == i) return tube.hasParentListBall && tube.parentListBall.isChildOfTube ? &tube.parentListBall : nullptr;
    }
    return nullptr;
}

// The balls keep the holder's order. Their positions are not stored, only the tube's, which is why
// CreateLevel computes them again.
_DataTubeInLevel _ToolConvertLevelToJson::GetDataTube(const _DesignTube& tube, const _DesignHolder* holder) {
    _DataTubeInLevel data;
    if (holder)
        for (const _DesignBall& ball : holder->balls)
            if (ball.active) data.dataBallInLevels.push_back({ball.IdBall, ball.indexBallInLevel});
    data.posTube = {_TubeLayoutPositions::Stored(tube.position.x), _TubeLayoutPositions::Stored(tube.position.y)};
    return data;
}

// Hides only what an earlier SetListLevel collected, and does so before the pack is read.
bool _ToolConvertLevelToJson::BBBB(const std::filesystem::path& packFile, int entry) {
    for (_DesignLevel* level : _listLevel) level->active = false;
    const std::optional<_ListDataLevel> pack = _LevelPackReader::ReadFile(packFile);
    if (!pack) return false;
    // A pack of 10 levels accepts entries 0 to 9, so the default entry 12 is refused there.
    if (entry < 0 || entry >= static_cast<int>(pack->data.size())) {
        platform::Log::Error(platform::Cat("pack ", packFile.string(), " has ", pack->data.size(), " entries, no entry ", entry,
                                           "; nothing is built"));
        return false;
    }
    CreateLevel(pack->data[entry]);
    return true;
}

// The balls stand on the slots the game's tube gives them: up from the bottom marker, which
// the body's height carries along.
void _ToolConvertLevelToJson::CreateLevel(const _DataJsonLevel& data) {
    const _DataTemplateTube look = _DataTemplateTube::Load(_DataTemplateTube::AssetPath());
    const _TubeSettingsParam param = _TubeSettingsParam::Load(_TubeSettingsParam::AssetPath());
    _DesignLevel level;
    level.name = "Level";
    level.numMaxBallInTube = data.numMaxBallInTube;
    // One height serves all tubes, since the capacity belongs to the level.
    const float height = GetHeightTubeInLevel(data.numMaxBallInTube);
    int idTube = 0;
    for (const _DataTubeInLevel& tubeData : data.dataTubeInLevels) {
        _DesignTube tube;
        tube.name = "Tube";
        tube.idTube = idTube++;
        tube.position = {tubeData.posTube.x / kValueMultiply, tubeData.posTube.y / kValueMultiply};
        tube.heightBody = height;
        tube.hasParentListBall = true;
        // The name has no tube number, so HolderOf does not find it by name but by the tube's
        // place.
        tube.parentListBall = _DesignHolder{"ParentListBall", true, {}};
        // The marker's offset grows with the height: a tube at y 3 with offset -1 and height 2 has
        // its bottom at y 1.
        const platform::Vec3 bottom(tube.position.x, tube.position.y + look.posBottomTube * height, 0);
        for (const _DataBallInLevel& ballData : tubeData.dataBallInLevels) {
            // Read before the ball is added, so the first ball gets slot 0, the next slot 1.
            const float slot = static_cast<float>(tube.parentListBall.balls.size());
            const platform::Vec2 at = _TubeFacade::SlotPosition(bottom, {0, 1, 0}, param, slot).xy();
            tube.parentListBall.balls.push_back({"Ball", ballData.idOfBall, ballData.indexInListBallInLevel, at, true});
        }
        level.tubes.push_back(std::move(tube));
    }
    // Goes to the scene's own levels, not under the converter, so SetListLevel does not collect
    // it.
    _scene.levels.push_back(std::move(level));
}

float _ToolConvertLevelToJson::GetHeightTubeInLevel(int numMaxBallInTube) {
    return _CreatorTube::GetValueScaleHeightTubeToNumMaxBall(numMaxBallInTube);
}

// The text is stored as given, without a check that it is level data.
bool _ToolConvertLevelToJson::CreateFileLevelString(const std::string& str, const std::filesystem::path& file, bool force) {
    if (!force && Exists(file)) {
        platform::Log::Error(platform::Cat(file.string(), " exists; --force replaces it"));
        return false;
    }
    const std::string& key = _KeySaveLevelDataJson::Current();
    const platform::AesContainer::Bytes bytes = platform::AesContainer::Write(key, str, key);
    return WriteWhole(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
