#pragma once
#include <filesystem>
#include <string>

#include "platform/di/AssetInstaller.h"
#include "platform/engine/AssetRoot.h"
#include "platform/engine/Template.h"

// Designer asset holding the templates a pack level is built from; it binds them for the level
// builder unless an earlier installer already bound a template record.
class _DataPrefabCreateLevel : public platform::AssetInstaller {
public:
    struct Prefab {
        const platform::Template* prefabBallRoot = nullptr;  // one ball, with its ball component
        const platform::Template* prefabTubeRoot = nullptr;  // one tube; its first child is the tube body
    };

    // Where the designer names the two templates: their resource paths.
    struct PrefabPaths {
        std::string prefabBallRoot;
        std::string prefabTubeRoot;

        template <class Visitor>
        void Fields(Visitor& v) {
            v.Field("prefabBallRoot", prefabBallRoot);
            v.Field("prefabTubeRoot", prefabTubeRoot);
        }
    };

    Prefab _prefab;

    void InstallBindings() override { BindInstanceIfUnbound(_prefab); }

    // Sets _prefab to the registered templates the file names; a path with no template is logged
    // and leaves that template unset.
    void LoadPrefab(const std::filesystem::path& file);

    // assets/data/DataPrefabCreateLevel.json
    static std::filesystem::path AssetPath() {
        return platform::AssetRoot::DataFile("DataPrefabCreateLevel.json");
    }
};
