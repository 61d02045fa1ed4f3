/*
 * Fills the splash settings from a JSON file over their built-in defaults, then checks the range
 * of the wait.
 */
#include "startup/_DataSplash.h"

#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/save/JsonAssetFile.h"
#include "platform/engine/AssetRoot.h"

_DataSplash _DataSplash::Load(const std::filesystem::path& file) {
    _DataSplash data;
    platform::JsonAssetFile::Read(file, data);
    // Zero is allowed and means no wait; -5, for example, is logged and becomes 3.
    if (data.numMaxTimeWaitSplash < 0) {
        platform::Log::Error(platform::Cat("designer data ", file.string(),
                                           ": member numMaxTimeWaitSplash is not 0 seconds or more; its default is used"));
        data.numMaxTimeWaitSplash = kDefaultNumMaxTimeWaitSplash;
    }
    return data;
}

std::filesystem::path _DataSplash::AssetPath() { return platform::AssetRoot::DataFile("Splash.json"); }
