#pragma once
#include <functional>

namespace platform {

// The social SDK the splash starts. Its callbacks arrive on the main thread.
class SocialSdkPort {
public:
    using InitCallback = std::function<void()>;
    // Called with false while the SDK covers the game, true when it gives it back.
    using HideCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialSdkPort() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(InitCallback onInitialized, HideCallback onHide) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace platform
