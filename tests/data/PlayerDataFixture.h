#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/_DataInitGame.h"
#include "data/_KeyDataInGame.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "support/SavedRecord.h"

// A fresh data folder that the default save file follows, and direct access to what is on disk.
class PlayerDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = platform::DataFolder::Current();
        platform::DataFolder::Use(folder.path());
        ReloadFromDisk();
        initGame.numMaxUndo = 7;
    }
    void TearDown() override { platform::DataFolder::Use(previousFolder_); }

    std::filesystem::path savePath() const { return folder / platform::SaveFile::kFileName; }

    // Drops what the default save file holds in memory and reads the disk again, as a new launch does.
    void ReloadFromDisk() { platform::SaveFile::Default().Open(savePath()); }

    // The record as the save file on disk holds it (see SavedRecord).
    template <class Record>
    Record OnDisk(const char* key) const {
        return SavedRecord<Record>(folder.path(), key);
    }
    bool OnDiskHasKey(const char* key) const { return platform::SaveFile(folder.path()).KeyExists(key); }

    // Writes records as an earlier launch would have left them.
    template <class Record>
    void Store(const char* key, const Record& record) {
        platform::SaveFile(folder.path()).SetRecord(key, record);
        ReloadFromDisk();
    }

    TempFolder folder;
    _DataInitGame initGame;

private:
    std::filesystem::path previousFolder_;
};
