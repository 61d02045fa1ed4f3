#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdNetworkPort.h"

namespace platform {

// Test double: records every call; the test raises each ad's events when it likes. Events
// reach the listener inside Emit, on the calling thread.
class TestAdNetwork : public AdNetworkPort {
public:
    struct AdRecord {
        AdId id;
        AdFormat format;
        std::string unitId;
        bool loaded = false;
        bool hidden = false;
        bool destroyed = false;
    };

    void Initialize(std::function<void()> onInitialized) override;
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override { requestConfiguration = configuration; }
    void SetMediationConsent(bool consent) override { mediationConsent = consent; }
    AdId Load(AdFormat format, const std::string& unitId, Listener listener) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Hide(AdId ad) override;
    void Destroy(AdId ad) override;

    // Runs the pending initialisation completion; false when there is none.
    bool CompleteInitialize();
    // Raises an event of the ad; Loaded and FailedToLoad set whether it is loaded. False when
    // the ad is unknown or destroyed (nothing is delivered then).
    bool Emit(AdId ad, AdEvent::Type type, const std::string& message = {});
    // The newest ad object of the format (of that unit when one is given).
    std::optional<AdId> Latest(AdFormat format, const std::string& unitId = {}) const;
    const AdRecord* Find(AdId ad) const;

    int initializeCount = 0;
    std::optional<AdRequestConfiguration> requestConfiguration;
    std::optional<bool> mediationConsent;
    std::vector<AdRecord> ads;  // every object, in load order
    std::vector<AdId> shows;    // every Show call, in order

private:
    AdRecord* FindMutable(AdId ad);

    std::function<void()> pendingInit_;
    std::map<AdId, Listener> listeners_;
    AdId nextAd_ = 1;
};

}  // namespace platform
