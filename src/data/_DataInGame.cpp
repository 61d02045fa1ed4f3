/*
 * Keeps three player records in memory and writes a record back whole whenever one of its values
 * changes. At construction each record is read over first-run values, the progress record is also
 * repaired, and whatever then differs from the file is stored again. Progress and settings getters
 * answer from memory, while the theme getters read the file again. Changes to coins, undos and
 * counters pass through Held, which stops them at their bounds. Inject must run before the Add and
 * BuyTheme calls can tell whether a whole kind of theme is owned.
 */
#include "data/_DataInGame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/_KeyDataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/save/SaveFile.h"

namespace {
// Levels are numbered from 0, so the tutorial is levels 0, 1 and 2.
constexpr std::int32_t kTutorialLevels = 3;

// The stored member, or nullptr.
const nlohmann::ordered_json* Member(const std::optional<nlohmann::ordered_json>& record, const char* name) {
    if (!record || !record->is_object()) return nullptr;
    auto found = record->find(name);
    // The pointer leads into record, so the caller must keep the parsed record alive while using
    // it.
    return found == record->end() ? nullptr : &*found;
}

// Also a stored number too large for 32 bits, which the record reader left at its first-run value.
bool PastLastLevel(const nlohmann::ordered_json* stored) {
    // A double holds every 32-bit integer exactly, so 2147483646 passes and 2147483647 counts as
    // past the end. Larger numbers need not fit any integer type to be compared.
    return stored && stored->is_number() && stored->get<double>() > _DataInGame::kLastLevel;
}
}  // namespace

_DataInGame::_DataInGame(const _DataInitGame& dataInitGame)
    : _dataInitGame(dataInitGame), _saveFile(platform::SaveFile::Default()) {
    LoadDataTheme();
    LoadDataLevel();
    LoadDataPopupSettings();
}

// Loading in the constructor happens before this and must not need the catalogue; OwnsAllThemes is
// what uses it.
void _DataInGame::Inject(platform::Container& container) { _themeInGame = &container.Resolve<_ThemeInGame>(); }

template <class Record>
bool _DataInGame::LoadRecord(std::string_view key, Record& record) const {
    // An absent key is an ordinary first run and is not logged. A key that exists but cannot be
    // read is an error. The callers answer both by saving the record they hold.
    if (!_saveFile.KeyExists(key)) return false;
    if (_saveFile.GetRecord(key, record)) return true;
    platform::Log::Error(platform::Cat("player data: \"", key, "\" in ", _saveFile.path().string(),
                                       " cannot be read as a record; it starts again from first-run values"));
    return false;
}

template <class Record>
bool _DataInGame::StoredAsRead(std::string_view key, const Record& record) const {
    return _saveFile.HoldsJson(key, platform::JsonWriter::ToJson(record));
}

void _DataInGame::LoadDataTheme() {
    const char* key = _KeyDataInGame::KEY_SAVE_DATA_THEME;
    // The theme getters read the stored record, so a repaired one is stored at once.
    if (!LoadRecord(key, _dataTheme) || !StoredAsRead(key, _dataTheme)) SaveDataTheme();
}

void _DataInGame::LoadDataLevel() {
    // The first-run values go in before the read, so a member missing from the stored record keeps
    // them, including the designer's number of undos.
    _dataLevel = _DataLevel::FirstRun(_dataInitGame.numMaxUndo);
    if (LoadRecord(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, _dataLevel)) {
        // Repair comes before the comparison with the file, so a corrected value counts as a
        // difference and is written back.
        RepairDataLevel();
        if (!StoredAsRead(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, _dataLevel)) SaveDataLevel();
        // Resume at the highest level reached; the file keeps its level until the next save.
        if (_dataLevel.numMaxLevelReach > 0) {
            // With a stored current level of 4 and a highest of 9, play resumes at 9.
            _dataLevel.numCurrentLevel = _dataLevel.numMaxLevelReach;
        } else {
            // A highest level of 0 means none is recorded yet, so the current level supplies it:
            // current 7 and highest 0 become 7 and 7.
            _dataLevel.numMaxLevelReach = _dataLevel.numCurrentLevel;
            SaveDataLevel();
        }
    } else {
        SaveDataLevel();
    }
    // The flag follows from the level resumed at, whatever was stored, so it must be set after
    // that level is settled.
    _dataLevel.isTutorial = _dataLevel.numCurrentLevel < kTutorialLevels;
}

void _DataInGame::RepairDataLevel() {
    // The raw JSON is read as well because the typed record no longer shows an oversized number. A
    // stored level of 3000000000 thus becomes kLastLevel instead of keeping the first-run value.
    const std::optional<nlohmann::ordered_json> stored =
        _saveFile.GetJsonOfAnyType(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, false);
    RepairLevelNumber("numCurrentLevel", _dataLevel.numCurrentLevel, PastLastLevel(Member(stored, "numCurrentLevel")));
    RepairLevelNumber("numMaxLevelReach", _dataLevel.numMaxLevelReach, PastLastLevel(Member(stored, "numMaxLevelReach")));
    if (_dataLevel.numCoin < 0) RepairField("numCoin", _dataLevel.numCoin, 0, "is negative");
    if (_dataLevel.numUndo < 0) RepairField("numUndo", _dataLevel.numUndo, 0, "is negative");
    RepairRange("numTextProcessingBox", _dataLevel.numTextProcessingBox, 0, kFullProcessingBox);
    RepairRange("numFloatProcessingBox", _dataLevel.numFloatProcessingBox, 0.0f, 1.0f);
    // The stage has an unsigned underlying type, so only the upper end needs a check.
    if (_dataLevel._levelTut > LevelTut::End)
        RepairField("_levelTut", _dataLevel._levelTut, _DataLevel{}._levelTut, "is out of range");
}

void _DataInGame::RepairLevelNumber(const char* field, std::int32_t& value, bool storedPastLast) {
    // storedPastLast is tested with the upper bound, ahead of the negative case, because value
    // then holds a first-run number that says nothing about the stored one.
    if (value > kLastLevel || storedPastLast)
        RepairField(field, value, kLastLevel, "is past the last level the game can show");
    else if (value < 0)
        RepairField(field, value, 0, "is negative");
}

template <class T>
void _DataInGame::RepairRange(const char* field, T& value, T low, T high) {
    if (value < low) RepairField(field, value, low, "is below its range");
    if (value > high) RepairField(field, value, high, "is above its range");
}

// Logs the replacement, then assigns it; saving is left to LoadDataLevel. Shown widens integers
// and the one-byte tutorial stage to 64 bits, so the stage is logged as a number and not as a
// character, while a float keeps its fraction.
template <class T>
void _DataInGame::RepairField(const char* field, T& value, T fixed, const char* problem) {
    using Shown = std::conditional_t<std::is_floating_point_v<T>, T, std::int64_t>;
    platform::Log::Error(platform::Cat("player data: \"", _KeyDataInGame::KEY_SAVE_DATA_LEVEL, "\" ", field, " in ",
                                       _saveFile.path().string(), " ", problem, "; it is set to ",
                                       static_cast<Shown>(fixed)));
    value = fixed;
}

void _DataInGame::LoadDataPopupSettings() {
    const char* key = _KeyDataInGame::KYE_SAVE_DATA_POPUP_SETTINGS;
    if (!LoadRecord(key, _dataPopupSettings) || !StoredAsRead(key, _dataPopupSettings)) SaveDataPopupSettings();
}

_DataTheme _DataInGame::StoredDataTheme() const {
    // Starting from the in-memory copy means a failed read still returns usable values.
    _DataTheme stored = _dataTheme;
    _saveFile.GetRecord(_KeyDataInGame::KEY_SAVE_DATA_THEME, stored);
    return stored;
}

void _DataInGame::SaveDataTheme() { _saveFile.SetRecord(_KeyDataInGame::KEY_SAVE_DATA_THEME, _dataTheme); }
void _DataInGame::SaveDataLevel() { _saveFile.SetRecord(_KeyDataInGame::KEY_SAVE_DATA_LEVEL, _dataLevel); }
void _DataInGame::SaveDataPopupSettings() {
    _saveFile.SetRecord(_KeyDataInGame::KYE_SAVE_DATA_POPUP_SETTINGS, _dataPopupSettings);
}

bool _DataInGame::isShowGiftIsBallId8() const { return StoredDataTheme().isShowGiftIsBallId8; }
void _DataInGame::set_isShowGiftIsBallId8(bool value) {
    _dataTheme.isShowGiftIsBallId8 = value;
    SaveDataTheme();
}
std::int32_t _DataInGame::indexThemeBall() const { return StoredDataTheme().indexThemeBall; }
void _DataInGame::set_indexThemeBall(std::int32_t value) {
    _dataTheme.indexThemeBall = value;
    SaveDataTheme();
}
std::int32_t _DataInGame::indexThemeTube() const { return StoredDataTheme().indexThemeTube; }
void _DataInGame::set_indexThemeTube(std::int32_t value) {
    _dataTheme.indexThemeTube = value;
    SaveDataTheme();
}
std::int32_t _DataInGame::indexThemeBackGround() const { return StoredDataTheme().indexThemeBackGround; }
void _DataInGame::set_indexThemeBackGround(std::int32_t value) {
    _dataTheme.indexThemeBackGround = value;
    // No method of this class sets this back to false, so one choice by the player is lasting.
    _dataTheme.isChooseBackGround = true;
    SaveDataTheme();
}
bool _DataInGame::isChooseBackGround() const { return StoredDataTheme().isChooseBackGround; }
void _DataInGame::SetDefaultThemeBackGround(std::int32_t value) {
    _dataTheme.indexThemeBackGround = value;
    SaveDataTheme();
}

void _DataInGame::set_isTutorial(bool value) {
    _dataLevel.isTutorial = value;
    SaveDataLevel();
}
// Adding 0 coins reuses the level limit, the raising of the highest level and the single save.
void _DataInGame::set_numCurrentLevel(std::int32_t value) { set_numCurrentLevelAndAddCoin(value, 0); }
std::int32_t _DataInGame::Held(std::int32_t value, std::int64_t change, std::int32_t low, std::int32_t high) {
    // Any change of more than the whole 32-bit range ends at the same bound.
    constexpr std::int64_t kSpan = std::int64_t{1} << 32;
    // The sum is made in 64 bits, and the limited change keeps even an extreme one from
    // overflowing it. With bounds 0 and INT32_MAX, 50 with a change of -80 gives 0, and 2147483000
    // with a change of 1000 gives 2147483647.
    const std::int64_t sum = value + std::clamp(change, -kSpan, kSpan);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, low, high));
}

// The difference is taken in 64 bits because two 32-bit numbers can lie further apart than 32 bits
// can hold. Setting -5 while holding 30 is a change of -35, which ends at 0.
void _DataInGame::set_numCoin(std::int32_t value) { AddCoin(std::int64_t{value} - _dataLevel.numCoin); }
void _DataInGame::AddCoin(std::int64_t change) {
    _dataLevel.numCoin = Held(_dataLevel.numCoin, change, 0, INT32_MAX);
    SaveDataLevel();
}
void _DataInGame::set_numUndo(std::int32_t value) { AddUndo(std::int64_t{value} - _dataLevel.numUndo); }
void _DataInGame::AddUndo(std::int64_t change) {
    _dataLevel.numUndo = Held(_dataLevel.numUndo, change, 0, INT32_MAX);
    SaveDataLevel();
}
void _DataInGame::set_numTextProcessingBox(std::int32_t value) {
    set_processingBox(value, _dataLevel.numFloatProcessingBox);
}
void _DataInGame::set_numFloatProcessingBox(float value) {
    // std::clamp does not stop a NaN, so it has to be caught beforehand. Here the whole call is
    // dropped and nothing is saved.
    if (!std::isfinite(value)) {
        platform::Log::Error("player data: numFloatProcessingBox refused a value that is not a finite number");
        return;
    }
    set_processingBox(_dataLevel.numTextProcessingBox, value);
}
void _DataInGame::set_processingBox(std::int32_t numText, float numFloat) {
    if (!std::isfinite(numFloat)) {
        platform::Log::Error("player data: numFloatProcessingBox refused a value that is not a finite number");
        // Only the fill is refused: it keeps its old value while the percent is still stored.
        numFloat = _dataLevel.numFloatProcessingBox;
    }
    // A change of 0 makes Held a plain limit: 130 is stored as 100.
    _dataLevel.numTextProcessingBox = Held(numText, 0, 0, kFullProcessingBox);
    _dataLevel.numFloatProcessingBox = std::clamp(numFloat, 0.0f, 1.0f);
    SaveDataLevel();
}
void _DataInGame::AddProcessingBox(std::int64_t percent) {
    const std::int32_t numText = Held(_dataLevel.numTextProcessingBox, percent, 0, kFullProcessingBox);
    // Growth is measured after the percent has been limited, so the fill rises only by what the
    // bar really gained. At 90 percent, adding 20 gives 100, a growth of 10 and 0.1 more fill.
    const auto grown = static_cast<float>(numText - _dataLevel.numTextProcessingBox);
    set_processingBox(numText, _dataLevel.numFloatProcessingBox + grown / kFullProcessingBox);
}
void _DataInGame::set_numCurrentLevelAndAddCoin(std::int32_t numLevel, std::int32_t numCoinAdded) {
    // Play past the last level the game can show stays on it, and coins stop at the largest
    // stored number, so that no later "+ 1" or sum overflows.
    numLevel = std::min(numLevel, kLastLevel);
    _dataLevel.numCurrentLevel = numLevel;
    // Going back to a lower level leaves the highest one alone, and the next launch resumes at
    // that highest level.
    if (_dataLevel.numMaxLevelReach < numLevel) _dataLevel.numMaxLevelReach = numLevel;
    // AddCoin writes the whole progress record, levels included, so it must stay last and must run
    // even when no coins are added.
    AddCoin(numCoinAdded);
}
void _DataInGame::set_levelTut(LevelTut value) {
    _dataLevel._levelTut = value;
    SaveDataLevel();
}
void _DataInGame::StartAtLevel(std::int32_t numLevel) {
    numLevel = std::clamp(numLevel, 0, kLastLevel);
    _dataLevel.numCurrentLevel = numLevel;
    _dataLevel.numMaxLevelReach = std::max(_dataLevel.numMaxLevelReach, numLevel);
    _dataLevel.isTutorial = numLevel < kTutorialLevels;
    // The enumerators are in order of progress, so the larger one is the later stage. Starting at
    // level 1 moves Begin to Level1, while starting at level 0 leaves End as it is.
    _dataLevel._levelTut = std::max(_dataLevel._levelTut, LevelTutOfLevel(numLevel));
    SaveDataLevel();
}

void _DataInGame::set_isSound(bool value) {
    _dataPopupSettings.isSound = value;
    SaveDataPopupSettings();
}
void _DataInGame::set_isVirbate(bool value) {
    _dataPopupSettings.isVibrate = value;
    SaveDataPopupSettings();
}
void _DataInGame::set_isShowRate(bool value) {
    _dataPopupSettings.isShowRate = value;
    SaveDataPopupSettings();
}

const _ThemeInGame* _DataInGame::themeInGame() const {
    const _ThemeInGame* theme = _themeInGame.get();
    if (!theme) platform::Log::Error("player data: no theme catalogue to check owned themes against");
    return theme;
}

// Hands out the in-memory list itself, so a caller that changes it must also save the theme
// record. Backgrounds, named _TypeGift::Theme, take the default branch here and in OwnsAllThemes.
std::vector<std::int32_t>& _DataInGame::ThemesUsed(_TypeGift kind) {
    switch (kind) {
        case _TypeGift::Ball: return _dataTheme.listThemeBallUsed;
        case _TypeGift::Tube: return _dataTheme.listThemeTubeUsed;
        default: return _dataTheme.listThemeBackGroundUsed;
    }
}

bool _DataInGame::OwnsAllThemes(_TypeGift kind) const {
    const _ThemeInGame* theme = themeInGame();
    // Without a catalogue the answer is false, so a kind is never reported complete by mistake.
    if (!theme) return false;
    switch (kind) {
        case _TypeGift::Ball: return theme->IsUserHasAllThemeBall();
        case _TypeGift::Tube: return theme->IsUserHasAllThemeTube();
        default: return theme->IsUserHasAllThemeBackGround();
    }
}

bool _DataInGame::AddThemeUsed(_TypeGift kind, std::int32_t index) {
    // The theme is appended and saved before ownership is asked, so the answer can count it.
    ThemesUsed(kind).push_back(index);
    SaveDataTheme();
    return OwnsAllThemes(kind);
}

bool _DataInGame::AddThemeBallUsed(std::int32_t index) { return AddThemeUsed(_TypeGift::Ball, index); }
bool _DataInGame::AddThemeTubeUsed(std::int32_t index) { return AddThemeUsed(_TypeGift::Tube, index); }
bool _DataInGame::AddThemeBackGroundUsed(std::int32_t index) { return AddThemeUsed(_TypeGift::Theme, index); }

bool _DataInGame::BuyTheme(_TypeGift kind, std::int32_t index, std::int32_t price) {
    ThemesUsed(kind).push_back(index);
    // The price is negated in 64 bits, where every 32-bit value has a negative. The balance stops
    // at 0, so whether the player can afford the theme is for the caller to settle.
    _dataLevel.numCoin = Held(_dataLevel.numCoin, -std::int64_t{price}, 0, INT32_MAX);
    // Both records go out in one call. AddCoin and AddThemeUsed are not used above because each
    // would save its own record separately.
    _saveFile.SetRecords(_KeyDataInGame::KEY_SAVE_DATA_THEME, _dataTheme, _KeyDataInGame::KEY_SAVE_DATA_LEVEL, _dataLevel);
    return OwnsAllThemes(kind);
}

std::int32_t _DataInGame::counter(std::string_view key) const {
    const std::int32_t value = _saveFile.GetInt(key);
    if (value >= 0) return value;
    platform::Log::Error(platform::Cat("player data: counter \"", key, "\" in ", _saveFile.path().string(), " is ",
                                       value, ", below 0; it is counted from 0"));
    // The file is not changed here; the next AddCounter replaces the bad number. A stored -3 with
    // a change of 1 becomes 1.
    return 0;
}

void _DataInGame::set_counter(std::string_view key, std::int32_t value) { _saveFile.SetInt(key, std::max(value, 0)); }

std::int32_t _DataInGame::AddCounter(std::string_view key, std::int64_t change) {
    const std::int32_t value = Held(counter(key), change, 0, INT32_MAX);
    _saveFile.SetInt(key, value);
    return value;
}

// A refill sets the count and does not add to it: 8 undos with a maximum of 5 become 5. The
// maximum comes from this object's own copy of the constants, the one dataInitGame() hands out.
void _DataInGame::ResetNumUndo() { set_numUndo(_dataInitGame.numMaxUndo); }
