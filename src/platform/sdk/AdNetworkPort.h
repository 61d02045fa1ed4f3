#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdFormat.h"
#include "platform/sdk/AdOverlayState.h"
#include "platform/sdk/AdRequestConfiguration.h"

namespace platform {

// The mobile ads network. Calls come from the main thread. Every ad object has a listener
// that receives its events on the network's own thread: the caller moves its reaction onto
// the main thread (the dispatch queue). The initialisation completion arrives on that thread too.
class AdNetworkPort {
public:
    using AdId = uint64_t;
    static constexpr AdId kNoAd = 0;
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetworkPort() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    // Consent of the player for the mediated second network.
    virtual void SetMediationConsent(bool consent) = 0;

    // A new ad object for the unit, loading at once; its events go to listener. Two objects of
    // one unit are independent (both sources may use the same test unit).
    virtual AdId Load(AdFormat format, const std::string& unitId, Listener listener) = 0;
    virtual bool IsLoaded(AdId ad) const = 0;
    // A banner shows again after Hide; a full-screen ad shows if it is loaded, and is spent
    // by showing (no longer loaded). A failing show raises FailedToShow.
    virtual void Show(AdId ad) = 0;
    virtual void Hide(AdId ad) = 0;
    // Drops the object; its pending events are not delivered.
    virtual void Destroy(AdId ad) = 0;

    // What the network draws over the game; nothing for a network that draws nothing itself.
    virtual AdOverlayState overlay() const { return {}; }
};

}  // namespace platform
