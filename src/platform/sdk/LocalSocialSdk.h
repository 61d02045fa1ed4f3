#pragma once
#include "platform/sdk/SocialSdkPort.h"

namespace platform {

class DispatchQueue;

// Desktop social SDK: initialises at the next frame and never hides the game.
class LocalSocialSdk : public SocialSdkPort {
public:
    explicit LocalSocialSdk(DispatchQueue& mainThread) : mainThread_(mainThread) {}

    bool IsInitialized() const override { return initialized_; }
    void Initialize(InitCallback onInitialized, HideCallback onHide) override;
    void ActivateApp() override;

private:
    DispatchQueue& mainThread_;
    bool initialized_ = false;
};

}  // namespace platform
