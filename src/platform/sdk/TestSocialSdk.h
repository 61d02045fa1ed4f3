#pragma once
#include <utility>

#include "platform/sdk/SocialSdkPort.h"

namespace platform {

// Test double: keeps the callbacks it was given; the test completes the initialisation and
// hides or shows the game when it likes.
class TestSocialSdk : public SocialSdkPort {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(InitCallback onInitialized, HideCallback onHide) override {
        ++initializeCount;
        initCallback_ = std::move(onInitialized);
        hideCallback_ = std::move(onHide);
    }
    void ActivateApp() override { ++activateCount; }

    // Ends the pending initialisation, as a success or a failure.
    void CompleteInitialize(bool success) {
        initialized = success;
        if (InitCallback callback = std::exchange(initCallback_, nullptr)) callback();
    }
    // Runs the hide callback as the SDK would; false when none was given.
    bool SetGameShown(bool isGameShown) {
        if (!hideCallback_) return false;
        hideCallback_(isGameShown);
        return true;
    }

    bool initialized = false;
    int initializeCount = 0;
    int activateCount = 0;

private:
    InitCallback initCallback_;
    HideCallback hideCallback_;
};

}  // namespace platform
