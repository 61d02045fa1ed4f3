#pragma once
#include "platform/di/SceneInstaller.h"
#include "services/_AdsManager.h"
#include "services/_FirebaseLogEvent.h"
#include "services/_IInternetable.h"

// Binds the ads facade, made on first request.
class _DIAds : public platform::SceneInstaller {
public:
    void InstallBindings() override {
        container().Bind<_AdsManager>();
    }
};
