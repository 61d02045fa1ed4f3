/*
 * Simulates an ads network inside the process: main-thread calls change the ad table and the
 * full-screen cover, and listeners hear the outcome from the worker thread. Load enters an ad as
 * Loading and FinishLoad settles it after the latency. Show turns a loaded full-screen ad into the
 * cover through BeginOverlay; WatchOverlay then reposts itself until EndOverlay gives the game
 * back and queues the closing events. The table is shared with the worker under mutex_, while
 * shown_ is used without the lock and so must stay on the main thread.
 */
#include "platform/sdk/LocalAdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"

namespace platform {

LocalAdNetwork::LocalAdNetwork(Engine& engine, Options options)
    : engine_(engine), options_(options), random_(options.seed) {
    options_.fillRate = std::clamp(options_.fillRate, 0.0, 1.0);
}

LocalAdNetwork::~LocalAdNetwork() {
    if (shown_) EndOverlay(false);  // never leave the game paused and deaf behind us
}

void LocalAdNetwork::Initialize(std::function<void()> onInitialized) {
    worker_.Post(
        [onInitialized = std::move(onInitialized)] {
            Log::Info("ads: initialised");
            if (onInitialized) onInitialized();
        },
        options_.initLatency);
}

void LocalAdNetwork::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    Log::Info(Cat("ads: request configuration with ", configuration.testDeviceIds.size(),
                  " test devices, child-directed tag ", configuration.tagForChildDirectedTreatment));
}

void LocalAdNetwork::SetMediationConsent(bool consent) {
    Log::Info(Cat("ads: mediation consent ", consent ? "given" : "withheld"));
}

AdNetworkPort::AdId LocalAdNetwork::Load(AdFormat format, const std::string& unitId, Listener listener) {
    // Drawn here rather than on the worker, so the sequence of fills follows the order of the Load
    // calls.
    bool filled = DrawFill();
    AdId ad;
    {
        std::lock_guard lock(mutex_);
        ad = nextAd_++;
        ads_[ad] = Ad{format, unitId, std::move(listener)};
    }
    worker_.Post([this, ad, filled] { FinishLoad(ad, filled); }, options_.loadLatency);
    return ad;
}

bool LocalAdNetwork::IsLoaded(AdId ad) const {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(ad);
    return it != ads_.end() && it->second.state == State::Loaded;
}

void LocalAdNetwork::Show(AdId ad) {
    std::unique_lock lock(mutex_);
    auto it = ads_.find(ad);
    // No listener is known for such an id, so there is nobody to send FailedToShow to.
    if (it == ads_.end()) {
        Log::Warning(Cat("ads: show of an unknown or destroyed ad ", ad));
        return;
    }
    // A banner has no cover and may be shown before it has loaded; overlay() reports it once it is
    // both loaded and not hidden.
    if (it->second.format == AdFormat::Banner) {
        it->second.hidden = false;
        return;
    }
    if (it->second.state != State::Loaded || shown_) {
        lock.unlock();
        Deliver(ad, AdEvent::Type::FailedToShow, shown_ ? "another ad is on screen" : "the ad is not loaded");
        return;
    }
    // Leaving Loaded makes IsLoaded false at once, so a second Show of the same ad fails.
    it->second.state = State::Shown;
    // Copied while the lock is held, because BeginOverlay runs without it.
    Ad shown = it->second;
    lock.unlock();
    BeginOverlay(ad, shown);
}

void LocalAdNetwork::Hide(AdId ad) {
    std::lock_guard lock(mutex_);
    if (auto it = ads_.find(ad); it != ads_.end() && it->second.format == AdFormat::Banner) it->second.hidden = true;
}

void LocalAdNetwork::Destroy(AdId ad) {
    // Ended first, or the game would stay paused until the ad's time ran out.
    if (shown_ && shown_->ad == ad) EndOverlay(false);
    std::lock_guard lock(mutex_);
    ads_.erase(ad);
}

AdOverlayState LocalAdNetwork::overlay() const {
    AdOverlayState state;
    if (shown_) {
        state.fullScreenShown = true;
        state.format = shown_->format;
        state.unitId = shown_->unitId;
        // Unscaled time, since the scaled clock stands still under the cover. With 3 seconds
        // configured and 1.2 elapsed, 1.8 are left.
        double elapsed = engine_.time().unscaledTime() - shown_->startedAt;
        state.secondsLeft = std::max(0.0, options_.fullScreenSeconds - elapsed);
        state.closeShown = IsCloseShown();
    }
    std::lock_guard lock(mutex_);
    state.bannerVisible = std::any_of(ads_.begin(), ads_.end(), [](const auto& entry) {
        const Ad& ad = entry.second;
        return ad.format == AdFormat::Banner && ad.state == State::Loaded && !ad.hidden;
    });
    return state;
}

void LocalAdNetwork::CloseShownAd() {
    if (shown_) EndOverlay(false);
}

bool LocalAdNetwork::IsCloseShown() const {
    return shown_ && engine_.time().unscaledTime() - shown_->startedAt >= kSecondsUntilClose;
}

// A tap on the close control, once it shows, closes the ad early; the rest of the cover swallows it.
void LocalAdNetwork::OnTapWhileShown(Vec2 tap) {
    const Rect close = AdOverlayState::CloseControlRect(static_cast<float>(Screen::width()),
                                                        static_cast<float>(Screen::height()));
    if (IsCloseShown() && close.Contains(tap)) CloseShownAd();
}

bool LocalAdNetwork::DrawFill() {
    // The shift leaves 24 of the generator's 32 bits, so the largest roll is 16777215/16777216. A
    // rate of 1 therefore always fills and a rate of 0 never does.
    double roll = static_cast<double>(random_() >> 8) / static_cast<double>(1u << 24);  // [0, 1)
    return roll < options_.fillRate;
}

void LocalAdNetwork::FinishLoad(AdId ad, bool filled) {
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(ad);
        // The ad may have been destroyed during the latency; then no event is sent.
        if (it == ads_.end() || it->second.state != State::Loading) return;
        it->second.state = filled ? State::Loaded : State::Failed;
    }
    DeliverNow(ad, filled ? AdEvent::Type::Loaded : AdEvent::Type::FailedToLoad, filled ? "" : "no fill");
}

void LocalAdNetwork::BeginOverlay(AdId ad, const Ad& shown) {
    Time& time = engine_.time();
    // The time scale must be saved before it is set to 0 below: an ad begun at 0.5 gives 0.5 back
    // when it ends.
    shown_ = ShownAd{ad, shown.format, shown.unitId, time.unscaledTime(), time.timeScale()};
    time.set_timeScale(0);
    engine_.input().set_blocked(true, [this, alive = std::weak_ptr<int>(alive_)](Vec2 tap) {
        if (!alive.expired()) OnTapWhileShown(tap);
    });
    Log::Info(Cat("ads: ", AdFormatName(shown.format), " ", shown.unitId, " on screen"));
    Deliver(ad, AdEvent::Type::Opened);
    WatchOverlay();
}

// Checks once a frame, from the main-thread queue, whether the shown ad has run its time.
void LocalAdNetwork::WatchOverlay() {
    engine_.dispatch().Post([this, alive = std::weak_ptr<int>(alive_), ad = shown_->ad] {
        // Ids are never reused, so a step left over from an earlier ad stops here instead of
        // watching the next one.
        if (alive.expired() || !shown_ || shown_->ad != ad) return;
        if (engine_.time().unscaledTime() - shown_->startedAt >= options_.fullScreenSeconds)
            EndOverlay(true);
        else
            WatchOverlay();
    });
}

// Needs shown_ to be set; callers check that first.
void LocalAdNetwork::EndOverlay(bool ranToEnd) {
    ShownAd ended = *shown_;
    shown_.reset();
    // The game gets its time and taps back before it hears of the close, as on a phone.
    engine_.time().set_timeScale(ended.savedTimeScale);
    engine_.input().set_blocked(false);
    Log::Info(Cat("ads: ", AdFormatName(ended.format), " ", ended.unitId, ranToEnd ? " ended" : " closed early"));
    bool rewarded = ranToEnd && ended.format == AdFormat::Rewarded;
    // One worker step keeps the reward ahead of the close. The entry goes last because DeliverNow
    // finds the listener through it, and the lock is taken only then because DeliverNow locks
    // mutex_ itself.
    worker_.Post([this, ad = ended.ad, rewarded] {
        if (rewarded) DeliverNow(ad, AdEvent::Type::RewardEarned, "");
        DeliverNow(ad, AdEvent::Type::Closed, "");
        std::lock_guard lock(mutex_);
        ads_.erase(ad);  // a closed full-screen ad is spent
    });
}

void LocalAdNetwork::Deliver(AdId ad, AdEvent::Type type, std::string message) {
    worker_.Post([this, ad, type, message = std::move(message)] { DeliverNow(ad, type, message); });
}

void LocalAdNetwork::DeliverNow(AdId ad, AdEvent::Type type, const std::string& message) {
    AdEvent event;
    Listener listener;
    {
        std::lock_guard lock(mutex_);
        auto it = ads_.find(ad);
        if (it == ads_.end()) return;
        event = AdEvent{ad, it->second.format, it->second.unitId, type, message};
        listener = it->second.listener;
    }
    // Called on a copy with the lock released, so a listener that calls back into the network does
    // not lock mutex_ twice.
    if (listener) listener(event);
}

}  // namespace platform
