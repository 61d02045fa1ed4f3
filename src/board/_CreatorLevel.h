#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board/_FileLevel.h"
#include "board/_ListDataLevel.h"
#include "platform/di/Deps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Resources.h"

namespace platform {
class Container;
}
class _CreateLevelFromJson;
class _DataInGame;
class _PlayerState;

// Turns the current level number into a level on screen. Numbers 0 to 2 are the tutorial
// templates; from 3 on, level n is entry n - 3 of the packs walked in order; past the last pack a
// random entry is replayed. A pack level is built under a new root by the level builder. When
// the level's pack cannot be read, a replay from a pack that can stands in for it (both logged);
// a level that cannot be built at all is logged, leaves the level on screen as it was and, when
// no pack can be read, a notice on screen says so.
class _CreatorLevel {
public:
    using Dependencies = platform::Deps<const _FileLevel&>;

    // Replays past the last pack skip the first entries of a pack, the easy ones.
    static constexpr int kFirstReplayedEntry = 10;

    explicit _CreatorLevel(const _FileLevel& fileLevel,
                           const platform::Resources& resources = platform::Resources::Default());
    void Inject(platform::Container& container);

    // The tutorial template of the current level number, instantiated whole.
    platform::GameObject* CreateLevelTutorial();
    // The pack entry of the current level number under a new root, or nullptr (logged) when no
    // level could be built; the level on screen is then untouched.
    platform::GameObject* CreateLevelInResource2();
    void DestroyLevelTutorial();

    // "Tutorial/Level_Tutorial" for 0, then "Tutorial/Level_" followed by n - 1.
    static std::string PathLevelTutorial(int numLevel);

    static constexpr const char* kNoLevelNoticeName = "NoLevelNotice";
    static constexpr const char* kNoLevelNoticeText =
        "The levels cannot be loaded.\nThe game's level files are\ndamaged or missing:\nreinstall the game to play.";

private:
    struct PackEntry {
        int pack;
        int entry;
    };
    // The pack entry of the current level number, read from its pack or a replay in its place;
    // nothing (logged) on failure.
    std::optional<_DataJsonLevel> GetDataLevel();
    std::optional<_DataJsonLevel> ReadEntry(int numLevel, PackEntry found);
    std::optional<PackEntry> FindPackEntry(int numLevel) const;
    std::optional<PackEntry> DrawReplayEntry(const std::vector<bool>& excluded) const;
    void ShowNoLevelNotice();
    void HideNoLevelNotice();

    int _numLevelTut = 3;
    _FileLevel _fileLevel;
    const platform::Resources& _resources;
    platform::Handle<platform::GameObject> _level;
    platform::Handle<platform::GameObject> _levelTut;
    platform::Handle<platform::GameObject> _noLevelNotice;
    _ListDataLevel _listDataLevel;
    platform::Handle<_PlayerState> _playerState;
    _DataInGame* _dataInGame = nullptr;
    _CreateLevelFromJson* _createLevelFromJson = nullptr;
};
