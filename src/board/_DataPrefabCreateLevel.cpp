/*
 * Reads two resource paths from a designer file and resolves each to a registered template for the
 * level builder.
 */
#include "board/_DataPrefabCreateLevel.h"

#include "platform/engine/Resources.h"
#include "platform/save/JsonAssetFile.h"

namespace {
// Returns null after logging an unknown path, so the two members are resolved independently and
// one bad name does not keep the other from being set.
const platform::Template* TemplateNamed(const std::filesystem::path& file, const char* member, const std::string& path) {
    const platform::Template* found = platform::Resources::Default().LoadTemplate(path);
    if (!found)
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " names \"", path,
                                           "\", where no template is registered"));
    return found;
}
}  // namespace

void _DataPrefabCreateLevel::LoadPrefab(const std::filesystem::path& file) {
    PrefabPaths paths;
    platform::JsonAssetFile::Read(file, paths);
    _prefab.prefabBallRoot = TemplateNamed(file, "prefabBallRoot", paths.prefabBallRoot);
    _prefab.prefabTubeRoot = TemplateNamed(file, "prefabTubeRoot", paths.prefabTubeRoot);
}
