#pragma once
#include <cstdint>
#include <string_view>

#include "data/LevelTut.h"
#include "data/_DataInitGame.h"
#include "data/_DataLevel.h"
#include "data/_DataPopupSettings.h"
#include "data/_DataTheme.h"
#include "data/_TypeGift.h"
#include "platform/di/Deps.h"
#include "platform/engine/Handle.h"

namespace platform {
class Container;
class SaveFile;
}  // namespace platform
class _ThemeInGame;

// The player's data between launches: progress, coins, undos, gift bar, tutorial stage,
// themes and settings switches. Three records are kept in memory and each one is written whole
// to the default save file, under its key of _KeyDataInGame, as soon as one of its values
// changes. Every launch resumes at the highest level reached.
//
// A stored record is read leniently: a missing or unusable member keeps its first-run value,
// and a record that cannot be read at all is replaced by a first-run one (both logged).
class _DataInGame {
public:
    // The highest level number a saved record may hold: the caption shows the number plus one,
    // which must still be a 32-bit number.
    static constexpr std::int32_t kLastLevel = 2147483646;
    // The gift bar's whole percent when full; its fill is then 1.
    static constexpr std::int32_t kFullProcessingBox = 100;

    using Dependencies = platform::Deps<const _DataInitGame&>;

    // Loads the three records, or creates and saves them with first-run values.
    explicit _DataInGame(const _DataInitGame& dataInitGame);
    _DataInGame(const _DataInGame&) = delete;
    _DataInGame& operator=(const _DataInGame&) = delete;

    void Inject(platform::Container& container);

    // Theme record; the getters read the stored record.
    bool isShowGiftIsBallId8() const;
    void set_isShowGiftIsBallId8(bool value);
    std::int32_t indexThemeBall() const;
    void set_indexThemeBall(std::int32_t value);
    std::int32_t indexThemeTube() const;
    void set_indexThemeTube(std::int32_t value);
    std::int32_t indexThemeBackGround() const;
    // The player's own choice (the shop, a gift): it is kept over the remote default from now on.
    void set_indexThemeBackGround(std::int32_t value);
    bool isChooseBackGround() const;
    // The remote default for a player who has never chosen: the choice stays open.
    void SetDefaultThemeBackGround(std::int32_t value);

    // Progress record.
    bool isTutorial() const { return _dataLevel.isTutorial; }
    void set_isTutorial(bool value);
    std::int32_t numCurrentLevel() const { return _dataLevel.numCurrentLevel; }
    // Also raises numMaxLevelReach to the new level when it is higher.
    void set_numCurrentLevel(std::int32_t value);
    std::int32_t numMaxLevelReach() const { return _dataLevel.numMaxLevelReach; }
    // Saved numbers change only through the setters and the Add operations, which hold every
    // value to its range, so that no sum wraps round: coins and undos to 0 .. INT32_MAX, the
    // gift bar to 0 .. kFullProcessingBox percent and a fill of 0 .. 1.
    std::int32_t numCoin() const { return _dataLevel.numCoin; }
    void set_numCoin(std::int32_t value);
    // A negative change spends coins.
    void AddCoin(std::int64_t change);
    std::int32_t numUndo() const { return _dataLevel.numUndo; }
    void set_numUndo(std::int32_t value);
    void AddUndo(std::int64_t change);
    std::int32_t numTextProcessingBox() const { return _dataLevel.numTextProcessingBox; }
    void set_numTextProcessingBox(std::int32_t value);
    float numFloatProcessingBox() const { return _dataLevel.numFloatProcessingBox; }
    // A value that is not a finite number is refused (logged): it could not be stored.
    void set_numFloatProcessingBox(float value);
    // Both values of the gift bar in one save.
    void set_processingBox(std::int32_t numText, float numFloat);
    // Grows the bar by percent points and its fill by percent / 100, in one save.
    void AddProcessingBox(std::int64_t percent);
    // A won level in one save: the new level (raising numMaxLevelReach like set_numCurrentLevel)
    // with its coins, so a game ended at any moment keeps both or neither.
    void set_numCurrentLevelAndAddCoin(std::int32_t numLevel, std::int32_t numCoinAdded);
    LevelTut levelTut() const { return _dataLevel._levelTut; }
    void set_levelTut(LevelTut value);
    // Starting the game at a chosen level (--level): that level becomes the current one and the
    // tutorial stage is moved on to at least the stage a player reaching it has, in one save.
    void StartAtLevel(std::int32_t numLevel);

    // Settings record.
    bool isSound() const { return _dataPopupSettings.isSound; }
    void set_isSound(bool value);
    bool isVirbate() const { return _dataPopupSettings.isVibrate; }
    void set_isVirbate(bool value);
    bool isShowRate() const { return _dataPopupSettings.isShowRate; }
    void set_isShowRate(bool value);

    // Owned lists are read here and changed only through the Add operations.
    const _DataTheme& dataTheme() const { return _dataTheme; }
    _DataInitGame& dataInitGame() { return _dataInitGame; }
    const _DataInitGame& dataInitGame() const { return _dataInitGame; }

    // Appends the theme to its owned list (even if already owned), saves, and tells whether
    // every theme of that kind is now owned.
    bool AddThemeBallUsed(std::int32_t index);
    bool AddThemeTubeUsed(std::int32_t index);
    bool AddThemeBackGroundUsed(std::int32_t index);

    // A theme bought for price coins: owned and paid for in one save, so a game ended at any
    // moment keeps both or neither. Tells whether every theme of that kind is now owned.
    bool BuyTheme(_TypeGift kind, std::int32_t index, std::int32_t price);

    // Counters kept in the save file beside the records (the analytics counters), under their
    // own keys: never below 0, and a counter at INT32_MAX stays there.
    std::int32_t counter(std::string_view key) const;
    void set_counter(std::string_view key, std::int32_t value);
    // Returns the new value.
    std::int32_t AddCounter(std::string_view key, std::int64_t change);

    void ResetNumUndo();
    void SaveDataTheme();

private:
    void LoadDataTheme();
    void LoadDataLevel();
    void LoadDataPopupSettings();
    // Brings a loaded progress record into the range the game can use, each change logged:
    // level numbers to 0 .. kLastLevel, negative coins and undos to 0, the gift bar to its
    // range (a bar past full stays full, so its gift is still given), an unknown tutorial stage
    // to its first-run value.
    void RepairDataLevel();
    template <class T>
    void RepairRange(const char* field, T& value, T low, T high);
    // storedPastLast: the stored number is past the last level even where it did not fit the field.
    void RepairLevelNumber(const char* field, std::int32_t& value, bool storedPastLast);
    template <class T>
    void RepairField(const char* field, T& value, T fixed, const char* problem);
    // Fills record from the stored one; false when none could be read (record is then untouched).
    template <class Record>
    bool LoadRecord(std::string_view key, Record& record) const;
    // Whether the file holds the record as it now stands, under its own type tag. A record read
    // in part, repaired or under a wrong tag is not (the file as it was is kept aside), and is
    // stored at load so that the next start reads it plainly and keeps no further copy.
    template <class Record>
    bool StoredAsRead(std::string_view key, const Record& record) const;
    // The stored theme record, read on top of the in-memory one.
    _DataTheme StoredDataTheme() const;
    void SaveDataLevel();
    void SaveDataPopupSettings();
    // The owned list of a kind of theme, and whether every theme of that kind is owned.
    std::vector<std::int32_t>& ThemesUsed(_TypeGift kind);
    bool OwnsAllThemes(_TypeGift kind) const;
    bool AddThemeUsed(_TypeGift kind, std::int32_t index);
    // value + change, stopped at low or high.
    static std::int32_t Held(std::int32_t value, std::int64_t change, std::int32_t low, std::int32_t high);
    const _ThemeInGame* themeInGame() const;

    _DataTheme _dataTheme;
    _DataLevel _dataLevel;
    _DataInitGame _dataInitGame;
    _DataPopupSettings _dataPopupSettings;
    platform::Handle<_ThemeInGame> _themeInGame;
    platform::SaveFile& _saveFile;
};
