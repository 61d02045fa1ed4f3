#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/save/SaveFile.h"

// The record under key as the save file in folder holds it, read afresh from the file; a test
// failure when the file holds no record under the key (then a default record is returned).
template <class Record>
Record SavedRecord(const std::filesystem::path& folder, const char* key) {
    Record record{};
    if (!platform::SaveFile(folder).GetRecord(key, record))
        ADD_FAILURE() << folder / platform::SaveFile::kFileName << " holds no record under \"" << key << "\"";
    return record;
}
