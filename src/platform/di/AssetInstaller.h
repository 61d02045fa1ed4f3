#pragma once
#include "platform/di/Container.h"
#include "platform/di/Installer.h"

namespace platform {

// An installer held by a designer data asset, which binds records of that asset.
class AssetInstaller : public Installer {
protected:
    // The same asset may be installed more than once; the first binding of a record type stays.
    template <class T>
    void BindInstanceIfUnbound(T& record) {
        if (!container().HasBinding<T>()) container().Bind<T>().FromInstance(record);
    }
};

}  // namespace platform
