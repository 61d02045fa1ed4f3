/*
 * Reads the designer file for the tube template's path, resolves it through the resource registry
 * and binds the two builders. LoadPrefabTube belongs before InstallBindings, which passes
 * _prefabTube on as it stands.
 */
#include "startup/_DICreatorTubeInstaller.h"

#include "board/_CreateLevelFromJson.h"
#include "board/_CreatorTube.h"
#include "platform/engine/Resources.h"
#include "platform/save/JsonAssetFile.h"

void _DICreatorTubeInstaller::InstallBindings() {
    container().Bind<_CreatorTube>().WithArguments(_prefabTube);
    container().Bind<_CreateLevelFromJson>();
}

void _DICreatorTubeInstaller::LoadPrefabTube(const std::filesystem::path& file) {
    PrefabPaths paths;
    platform::JsonAssetFile::Read(file, paths);
    _prefabTube = platform::Resources::Default().LoadTemplate(paths._prefabTube);
    // A failed lookup is only logged, so _prefabTube is then null.
    if (!_prefabTube)
        platform::Log::Error(platform::Cat("designer data ", file.string(), ": member _prefabTube names \"",
                                           paths._prefabTube, "\", where no template is registered"));
}
