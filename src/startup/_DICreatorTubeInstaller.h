#pragma once
#include <filesystem>
#include <string>

#include "platform/di/SceneInstaller.h"
#include "platform/engine/AssetRoot.h"
#include "platform/engine/Template.h"

// Binds the tube builders: the extra-tube creator and the pack-level builder.
class _DICreatorTubeInstaller : public platform::SceneInstaller {
public:
    // Where the designer names the tube template: its resource path.
    struct PrefabPaths {
        std::string _prefabTube;

        template <class Visitor>
        void Fields(Visitor& v) {
            v.Field("_prefabTube", _prefabTube);
        }
    };

    // The template of one tube; constructor argument of the tube creator.
    const platform::Template* _prefabTube = nullptr;

    void InstallBindings() override;

    // Sets _prefabTube to the registered template the file names; a path with no template is logged.
    void LoadPrefabTube(const std::filesystem::path& file);

    // assets/data/DICreatorTubeInstaller.json
    static std::filesystem::path AssetPath() {
        return platform::AssetRoot::DataFile("DICreatorTubeInstaller.json");
    }
};
