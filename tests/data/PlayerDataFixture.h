#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/_DataInitGame.h"
#include "data/_KeyDataInGame.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"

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

    // The record as the save file on disk holds it, read afresh from the file; a test failure
    // when the file holds no record under the key (then a default record is returned).
    template <class Record>
    Record OnDisk(const char* key) const {
        Record record{};
        if (!platform::SaveFile(folder.path()).GetRecord(key, record))
            ADD_FAILURE() << savePath() << " holds no record under \"" << key << "\"";
        return record;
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
