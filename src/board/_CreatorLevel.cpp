/*
 * Builds the level for the current number, either by instantiating a tutorial template or by
 * reading a pack entry and handing it to the level builder. Both paths take the number from the
 * injected game data and fetch their template or entry first, so a failed lookup returns before
 * anything on screen is destroyed. For a pack level the number is turned into a pack and entry,
 * the pack is read, and unreadable packs are struck out one by one while replays are drawn from
 * the rest. Handles remember the pack root, the tutorial object and the notice between calls, so
 * the next build can remove them.
 */
#include "board/_CreatorLevel.h"

#include <cstdint>
#include <vector>

#include "board/_CreateLevelFromJson.h"
#include "board/_Level.h"
#include "board/_LevelPackReader.h"
#include "board/_PlayerState.h"
#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
// Tutorial templates are instantiated without any level data to take a capacity from, so this
// fixed value goes to the player state instead.
constexpr int kCapacityTutorial = 4;

void LogNotBuilt(int numLevel, std::string_view why) {
    platform::Log::Error(platform::Cat("level ", numLevel, " is not built (", why, "); the level on screen stays"));
}
}  // namespace

// The pack list is copied, but the resources are held by reference and have to outlive this
// object.
_CreatorLevel::_CreatorLevel(const _FileLevel& fileLevel, const platform::Resources& resources)
    : _fileLevel(fileLevel), _resources(resources) {}

// Has to run before either create method: both dereference the game data, and the pack path also
// the level builder, without a null check.
void _CreatorLevel::Inject(platform::Container& container) {
    _playerState = &container.Resolve<_PlayerState>();
    _dataInGame = &container.Resolve<_DataInGame>();
    _createLevelFromJson = &container.Resolve<_CreateLevelFromJson>();
}

std::string _CreatorLevel::PathLevelTutorial(int numLevel) {
    if (numLevel == 0) return "Tutorial/Level_Tutorial";
    return platform::Cat("Tutorial/Level_", numLevel - 1);
}

// Returns null when the template is missing or instantiation yields nothing. In the first case the
// old tutorial level and the capacity are both unchanged.
platform::GameObject* _CreatorLevel::CreateLevelTutorial() {
    const int numLevel = _dataInGame->numCurrentLevel();
    const std::string path = PathLevelTutorial(numLevel);
    // Looked up first, so a missing template leaves the tutorial level on screen in place.
    const platform::Template* prefab = platform::ObjectCreation::LoadPrefab(path);
    if (!prefab) {
        LogNotBuilt(numLevel, platform::Cat("no template at ", path));
        return nullptr;
    }
    DestroyLevelTutorial();
    if (_playerState) _playerState->set_numMaxBallInTube(kCapacityTutorial);
    _levelTut = platform::ObjectCreation::Instantiate(*prefab);
    if (_levelTut) platform::Log::Info(platform::Cat("level ", numLevel, ": tutorial template ", path));
    return _levelTut.get();
}

// Data comes first, then the old root goes and the new one is filled. A null return can only
// happen before the first change to the scene.
platform::GameObject* _CreatorLevel::CreateLevelInResource2() {
    // Found and read before anything on screen changes.
    const std::optional<_DataJsonLevel> data = GetDataLevel();
    if (!data) return nullptr;

    platform::Scene& scene = platform::Engine::Current().scene();
    if (_level) scene.Destroy(_level.get());
    // The builder's lists are reset before it is given the new root and asked to build.
    _createLevelFromJson->InitList();
    platform::GameObject* root = scene.CreateObject("Level");
    _level = root;
    _Level* level = platform::ObjectCreation::AddComponent<_Level>(*root);
    _createLevelFromJson->SetLevel(root);
    DestroyLevelTutorial();
    // Stored before the build, so code that reads the capacity from the player state during it
    // sees this level's value and not the previous one.
    if (_playerState) _playerState->set_numMaxBallInTube(data->numMaxBallInTube);
    _createLevelFromJson->CreateLevel(*data);
    if (level) level->WaitChangeTheme();
    return root;
}

// Does nothing when no tutorial level stands, so both create methods can call it unconditionally.
void _CreatorLevel::DestroyLevelTutorial() {
    platform::GameObject* levelTut = _levelTut.get();
    if (!levelTut) return;
    // The level component has to be reached while its object still exists, so its theme action is
    // reset before the destroy.
    if (_Level* level = levelTut->GetComponent<_Level>()) level->ResetActionChangThemeWhenCreateLevelTut();
    levelTut->scene().Destroy(levelTut);
    _levelTut.reset();
}

// Tries the entry that belongs to the number, then random replays. Each failed pass marks one more
// pack and marked packs are not drawn again, so the loop ends after at most as many passes as
// there are packs.
std::optional<_DataJsonLevel> _CreatorLevel::GetDataLevel() {
    const int numLevel = _dataInGame->numCurrentLevel();
    const std::optional<PackEntry> found = FindPackEntry(numLevel);
    if (!found) return std::nullopt;
    std::vector<bool> unreadable(static_cast<size_t>(_fileLevel.PackCount()), false);
    for (std::optional<PackEntry> entry = found; entry; entry = DrawReplayEntry(unreadable)) {
        if (std::optional<_DataJsonLevel> level = ReadEntry(numLevel, *entry)) {
            // Logged only when a replay replaced the first choice; a number past the last pack
            // already starts from a replay, which counts as its first choice.
            if (entry->pack != found->pack || entry->entry != found->entry)
                platform::Log::Error(platform::Cat("level ", numLevel, ": entry ", entry->entry, " of level pack ",
                                                   entry->pack, " is played in place of entry ", found->entry,
                                                   " of level pack ", found->pack));
            HideNoLevelNotice();
            return level;
        }
        // A replay from a pack that can be read stands in, as past the last pack.
        unreadable[static_cast<size_t>(entry->pack)] = true;
    }
    LogNotBuilt(numLevel, "no level pack can be read");
    ShowNoLevelNotice();
    return std::nullopt;
}

// Reads one pack and picks one entry. The entry is checked against what the pack really holds,
// because the index was worked out from the listed counts.
std::optional<_DataJsonLevel> _CreatorLevel::ReadEntry(int numLevel, PackEntry found) {
    const std::string& path = _fileLevel.pathFileLevel[found.pack];
    std::optional<_ListDataLevel> pack = _LevelPackReader::ReadListed(_fileLevel, found.pack, _resources);
    if (!pack) {
        platform::Log::Error(platform::Cat("level ", numLevel, ": level pack ", found.pack, " cannot be read"));
        return std::nullopt;
    }
    if (found.entry < 0 || found.entry >= static_cast<int>(pack->data.size())) {
        platform::Log::Error(platform::Cat("level ", numLevel, ": level pack ", found.pack, " has no entry ", found.entry));
        return std::nullopt;
    }
    // The pack is kept in the member and the entry is returned as a copy, so the caller's level
    // does not depend on a later read replacing the member.
    _listDataLevel = std::move(*pack);
    platform::Log::Info(platform::Cat("level ", numLevel, ": entry ", found.entry, " of level pack ", path));
    return _listDataLevel.data[found.entry];
}

std::optional<_CreatorLevel::PackEntry> _CreatorLevel::FindPackEntry(int numLevel) const {
    if (_fileLevel.pathFileLevel.size() != _fileLevel.listLengthFileLevel.size()) {
        LogNotBuilt(numLevel, "the level pack list has paths and counts of different lengths");
        return std::nullopt;
    }
    // Widened to 64 bits so that neither the subtraction nor the running sum can overflow. With
    // packs of 50 and 30 entries, level 60 gives d = 57; the sum reaches 50, then 80, so the
    // result is pack 1, entry 57 - 50 = 7.
    const std::int64_t d = static_cast<std::int64_t>(numLevel) - _numLevelTut;
    if (d < 0) {
        LogNotBuilt(numLevel, "it is a tutorial level, not a pack entry");
        return std::nullopt;
    }
    std::int64_t sum = 0;
    for (int p = 0; p < _fileLevel.PackCount(); ++p) {
        const std::int64_t length = _fileLevel.listLengthFileLevel[p];
        sum += length;
        if (d < sum) return PackEntry{p, static_cast<int>(d - (sum - length))};
    }
    // No pack is excluded here, as none has been tried yet: the vector starts out all false.
    std::optional<PackEntry> replay = DrawReplayEntry(std::vector<bool>(static_cast<size_t>(_fileLevel.PackCount())));
    if (!replay) LogNotBuilt(numLevel, "the level pack list holds no pack to replay");
    return replay;
}

// Past the last pack: a random pack of more than kFirstReplayedEntry entries and a random entry
// after the first ones; with no such pack, any entry of any pack. Packs marked in `excluded`
// are not drawn.
std::optional<_CreatorLevel::PackEntry> _CreatorLevel::DrawReplayEntry(const std::vector<bool>& excluded) const {
    // Two candidate lists are kept so that short packs are used only when no long one is left.
    std::vector<int> replayable, any;
    for (int p = 0; p < _fileLevel.PackCount(); ++p) {
        if (excluded[static_cast<size_t>(p)]) continue;
        any.push_back(p);
        if (_fileLevel.listLengthFileLevel[p] > kFirstReplayedEntry) replayable.push_back(p);
    }
    if (!replayable.empty()) {
        const int p = replayable[platform::Random::Range(0, static_cast<int>(replayable.size()))];
        // A pack of 11 entries can only give entry 10. One of exactly 10 would leave an empty
        // range, hence the strict comparison above.
        return PackEntry{p, platform::Random::Range(kFirstReplayedEntry, _fileLevel.listLengthFileLevel[p])};
    }
    if (any.empty()) return std::nullopt;
    const int p = any[platform::Random::Range(0, static_cast<int>(any.size()))];
    return PackEntry{p, platform::Random::Range(0, _fileLevel.listLengthFileLevel[p])};
}

// With no level to play the screen says why, over the board, until a level can be built.
void _CreatorLevel::ShowNoLevelNotice() {
    // One notice is enough: repeated failures keep the one already standing. Without a canvas
    // nothing is stored, so the next failure tries again.
    if (_noLevelNotice) return;
    platform::Scene& scene = platform::Engine::Current().scene();
    const std::vector<platform::Canvas*> canvases = scene.FindObjectsOfType<platform::Canvas>();
    if (canvases.empty()) return;
    platform::GameObject* notice = scene.CreateObject(kNoLevelNoticeName, &canvases.front()->gameObject());
    auto* rect = notice->AddComponent<platform::RectTransform>();
    rect->set_anchorMin({0.1f, 0.3f});
    rect->set_anchorMax({0.9f, 0.7f});
    // A zero size delta leaves the notice exactly the area between its anchors.
    rect->set_sizeDelta({0, 0});
    auto* label = notice->AddComponent<platform::Label>();
    label->set_richText(false);
    label->set_fontSize(48);
    label->set_text(kNoLevelNoticeText);
    _noLevelNotice = notice;
}

// Called once a pack entry has been read; harmless when no notice is up or its object is already
// gone.
void _CreatorLevel::HideNoLevelNotice() {
    if (platform::GameObject* notice = _noLevelNotice.get()) notice->scene().Destroy(notice);
    _noLevelNotice.reset();
}
