#pragma once
#include "platform/di/AssetInstaller.h"
#include "platform/engine/Template.h"

// Designer asset with the two templates level building spawns; it binds its record into the
// container unless a record is bound already.
class _DataPrefabCreateLevel : public platform::AssetInstaller {
public:
    struct Prefab {
        platform::Template prefabBallRoot;  // one ball, with a _BallFacade
        platform::Template prefabTubeRoot;  // one tube, with a _TubeFacade; first child the body
    };

    explicit _DataPrefabCreateLevel(Prefab prefab) : _prefab(std::move(prefab)) {}

    void InstallBindings() override { BindInstanceIfUnbound(_prefab); }

    const Prefab& prefab() const { return _prefab; }

private:
    Prefab _prefab;
};
