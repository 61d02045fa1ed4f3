#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/_DataJsonLevel.h"
#include "board/_FileLevel.h"
#include "board/_ListDataLevel.h"
#include "tools/level/_DesignScene.h"

// Turns the levels placed under the converter in a design scene into a level pack, and one
// level of a pack back into a level of the scene. Nothing is written unless every level passes
// the checks of _DesignLevelCheck; every file is written whole or not at all.
class _ToolConvertLevelToJson {
public:
    struct Paths {
        std::filesystem::path resources;  // the game's resource folder: packs live under it
        std::filesystem::path fileLevel;  // the pack list the game walks
    };

    // A pack name: letters, digits, '_' and '-' only, not empty.
    static bool IsValidPackName(const std::string& nameFile);
    // The pack's resource path for a name, as the pack list names it.
    static std::string PackResourcePath(const std::string& nameFile);

    explicit _ToolConvertLevelToJson(_DesignScene& scene) : _scene(scene) {}

    // The active levels under the converter, in order.
    void SetListLevel();
    const std::vector<_DesignLevel*>& listLevel() const { return _listLevel; }
    _ListDataLevel ConvertListLevel();
    // What keeps the collected levels from a pack, one line each: the first level that breaks
    // the rules of _DesignLevelCheck (nothing else is looked at then), or every level that is
    // already won, cannot be won without the extra tube, or repeats another.
    std::vector<std::string> Problems(const _ListDataLevel& pack) const;
    // The collected levels as a pack at PackResourcePath(nameFile), listed at the end of the
    // pack list (or in its old place with `force`); refused when the name is not a pack name,
    // a level breaks the rules, or, without `force`, a level is won, unwinnable or repeated, or
    // the pack or its list entry exists.
    bool AAAA(const std::string& nameFile, const Paths& paths, bool force);
    // Builds entry `entry` of the pack file as a level "Level" at the scene root, after hiding
    // the collected levels; a pack with no such entry builds nothing.
    bool BBBB(const std::filesystem::path& packFile, int entry = 12);
    // Stores `str` under the pack key in a pack-style file.
    static bool CreateFileLevelString(const std::string& str, const std::filesystem::path& file, bool force);

    _DataJsonLevel GetDataListTube(_DesignLevel& level);
    static _DataTubeInLevel GetDataTube(const _DesignTube& tube, const _DesignHolder* holder);
    void CreateLevel(const _DataJsonLevel& data);
    static float GetHeightTubeInLevel(int numMaxBallInTube);

    const std::string& content() const { return _content; }

    // Writes the pack file, then the pack list; when the list cannot be written the pack file is
    // put back as it was (removed when it is new) and the answer is false.
    static bool WritePackThenList(const std::filesystem::path& packFile, std::string_view packBytes,
                                  const std::filesystem::path& listFile, std::string_view listText);

private:
    static const _DesignHolder* HolderOf(const _DesignLevel& level, int i);
    static std::optional<_FileLevel> ListedWith(const std::string& resourcePath, int count,
                                                const std::filesystem::path& file, bool force);

    _DesignScene& _scene;
    std::vector<_DesignLevel*> _listLevel;
    std::string _content;
};
