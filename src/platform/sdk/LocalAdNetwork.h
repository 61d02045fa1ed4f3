#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "platform/sdk/AdNetworkPort.h"
#include "platform/sdk/WorkerThread.h"

namespace platform {

class Engine;

// Desktop ads network. A load answers after a latency, filled or not by a seeded draw, so a
// run is repeatable. A shown interstitial or rewarded ad covers the game as on a phone: taps
// are swallowed and the time scale is 0 until it ends, after a few seconds of unscaled time
// or when the player taps its close control, which shows kSecondsUntilClose after it began;
// a rewarded ad grants its reward only when it ran to its end.
// Events reach the listeners on the network's worker thread.
class LocalAdNetwork : public AdNetworkPort {
public:
    struct Options {
        double fillRate = 1.0;  // share of loads that get an ad, 0 to 1
        uint32_t seed = 1;
        std::chrono::milliseconds loadLatency{300};
        std::chrono::milliseconds initLatency{100};
        double fullScreenSeconds = 3.0;  // unscaled seconds a full-screen ad stays up
    };

    LocalAdNetwork(Engine& engine, Options options);
    ~LocalAdNetwork() override;

    void Initialize(std::function<void()> onInitialized) override;
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void SetMediationConsent(bool consent) override;
    AdId Load(AdFormat format, const std::string& unitId, Listener listener) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Hide(AdId ad) override;
    void Destroy(AdId ad) override;
    AdOverlayState overlay() const override;

    static constexpr double kSecondsUntilClose = 1.0;  // unscaled

    // The player closes the shown full-screen ad before it ended: no reward.
    void CloseShownAd();
    std::thread::id workerId() const { return worker_.id(); }

private:
    enum class State { Loading, Loaded, Failed, Shown };
    struct Ad {
        AdFormat format;
        std::string unitId;
        Listener listener;
        State state = State::Loading;
        bool hidden = false;  // banners only
    };
    struct ShownAd {
        AdId ad;
        AdFormat format;
        std::string unitId;
        double startedAt;  // unscaled seconds
        float savedTimeScale;
    };

    bool DrawFill();
    void FinishLoad(AdId ad, bool filled);
    void BeginOverlay(AdId ad, const Ad& shown);
    void WatchOverlay();
    void EndOverlay(bool ranToEnd);
    bool IsCloseShown() const;
    void OnTapWhileShown(Vec2 tap);
    // Hands an event to the ad's listener on the worker thread, unless the ad is destroyed by then.
    void Deliver(AdId ad, AdEvent::Type type, std::string message = {});
    void DeliverNow(AdId ad, AdEvent::Type type, const std::string& message);

    Engine& engine_;
    Options options_;
    std::mt19937 random_;
    mutable std::mutex mutex_;  // guards ads_, which the worker reads and changes
    std::map<AdId, Ad> ads_;
    AdId nextAd_ = 1;
    std::optional<ShownAd> shown_;                   // main thread only
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // lets queued main-thread steps see we are gone
    WorkerThread worker_{"ads network"};             // last: joined before the rest goes
};

}  // namespace platform
