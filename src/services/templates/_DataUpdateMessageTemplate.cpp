/*
 * Fills a record with its built-in defaults first and then reads the JSON asset over it, so fields
 * the file omits keep their defaults.
 */
#include "services/templates/_DataUpdateMessageTemplate.h"

#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"

_DataUpdateMessageTemplate _DataUpdateMessageTemplate::Load(const std::filesystem::path& file) {
    _DataUpdateMessageTemplate data;
    platform::JsonAssetFile::Read(file, data);
    return data;
}

std::filesystem::path _DataUpdateMessageTemplate::AssetPath() {
    return platform::AssetRoot::DataFile("UpdateMessageTemplate.json");
}
