#pragma once
#include "data/_DataInGame.h"
#include "platform/di/SceneInstaller.h"
#include "services/_FirebaseLogEvent.h"
#include "services/_FirebaseRemoteConfig.h"

// Binds the analytics facade and the remote-configuration reader; the reader is made right
// after installation.
class _DIFirebase : public platform::SceneInstaller {
public:
    void InstallBindings() override {
        container().Bind<_FirebaseLogEvent>();
        container().Bind<_FirebaseRemoteConfig>().NonLazy();
    }
};
