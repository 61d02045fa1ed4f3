/*
 * Runs one ad source from request to close. Requests go to the network port, and the events of
 * full-screen ads come back through a listener that posts them to the main-thread queue, where
 * OnAdEvent sorts them by format. A show stores its handlers first and the later events run them;
 * the open and close handlers are shared by interstitials and videos, so one full-screen show is
 * expected at a time. Work that can outlive the source holds _alive weakly or, like the retry
 * wait, is stopped in the destructor.
 */
#include "services/_Admob.h"

#include <utility>

#include "data/_SettingsGamePlay.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Services.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "services/_FirebaseLogEvent.h"

using platform::AdEvent;
using platform::AdFormat;

namespace {
platform::AdNetworkPort& Network() { return platform::Services::ads(); }
}  // namespace

_Admob::_Admob(_IDAds idAds, bool isTestAds, Action callbackInter, Action callbackVideo,
               _FirebaseLogEvent& firebaseLogEvent, _SettingsGamePlay* settingsGamePlay)
    : _idAds(isTestAds ? IdTest() : std::move(idAds)),
      _callbackInter(std::move(callbackInter)),
      _callbackVideo(std::move(callbackVideo)),
      _firebaseLogEvent(firebaseLogEvent),
      _settingsGamePlay(settingsGamePlay),
      _mainThread(platform::Engine::Current().dispatch()),
      _alive(std::make_shared<_Admob*>(this)) {}

_Admob::_Admob(bool isTestAds, _IDAds idAds, _FirebaseLogEvent& firebaseLogEvent, _SettingsGamePlay* settingsGamePlay)
    : _Admob(std::move(idAds), isTestAds, {}, {}, firebaseLogEvent, settingsGamePlay) {
    // Set in the body so that a close leads back into this source's own loaders; the delegated
    // constructor has left both empty.
    _callbackInter = [this] { LoadInter(); };
    _callbackVideo = [this] { LoadVideo(); };
}

// The engine and the ads service may already be gone at shutdown, so both are asked for in their
// null-returning form. The retry wait must be stopped, since it would resume on a dead object and
// write _isLoadingAds.
_Admob::~_Admob() {
    if (platform::Engine::CurrentOrNull()) platform::StopSequence(_waitLoadVideo);
    if (platform::AdNetworkPort* network = platform::Services::adsOrNull())
        for (AdId ad : {_bannerView, _interstitial, _rewardedAd})
            if (ad != platform::AdNetworkPort::kNoAd) network->Destroy(ad);
}

_IDAds _Admob::IdTest() {
    return {"test-app", "test-banner", "test-interstitial", "test-rewarded"};
}

void _Admob::InitAdsAdmob() {
    platform::AdRequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = platform::AdRequestConfiguration::kChildDirectedUnspecified;
    Network().SetRequestConfiguration(configuration);
    // The completion callback captures the weak handle and the queue instead of this, because the
    // source may be destroyed before the network answers. The handle is locked only inside the
    // posted step, on the main thread.
    std::weak_ptr<_Admob*> alive = _alive;
    platform::DispatchQueue* mainThread = &_mainThread;
    Network().Initialize([alive, mainThread] {
        mainThread->Post([alive] {
            const auto source = alive.lock();
            if (!source) return;
            _Admob& self = **source;
            // Consent goes to the network before the first requests. It is read here, when the
            // step runs, so a value set after InitAdsAdmob but before completion still counts.
            Network().SetMediationConsent(self._mediationConsent);
            self.RequestBanner();
            self.RequestInterstitial();
            self.RequestRewardBasedVideo();
        });
    });
}

void _Admob::SetActionLoadAnotherAds(Action loadInter, Action loadVideo) {
    _loadInterAnotherAds = std::move(loadInter);
    _loadVideoAnotherAds = std::move(loadVideo);
}

void _Admob::LoadInter() {
    if (!IsInter()) RequestInterstitial();
}

// Three cases: with no rewarded ad requested yet, it requests one at once; with one that is not
// ready, it waits kTimeWaitLoadVideo and then requests again; with a ready one, it does nothing.
void _Admob::LoadVideo() {
    if (_rewardedAd == platform::AdNetworkPort::kNoAd)
        RequestRewardBasedVideo();
    else if (!IsVideo())
        CountTimeLoadAds();
}

bool _Admob::IsInter() const {
    return _interstitial != platform::AdNetworkPort::kNoAd && Network().IsLoaded(_interstitial);
}

bool _Admob::IsVideo() const { return _rewardedAd != platform::AdNetworkPort::kNoAd && Network().IsLoaded(_rewardedAd); }

// Passes the id on unchecked, so callers ask IsInter first, as _AdsManager does; ShowVideo and
// IsVideo pair up the same way.
void _Admob::ShowInter() { Network().Show(_interstitial); }

// The longer overloads each store one handler and pass the rest to the next shorter one, so every
// handler is in place before the network is told to show.
void _Admob::ShowInter(Action closeInter) {
    _closeAdsHandler = std::move(closeInter);
    ShowInter();
}

void _Admob::ShowInter(Action openInter, Action closeInter) {
    _openAdsHandler = std::move(openInter);
    ShowInter(std::move(closeInter));
}

void _Admob::ShowVideo() { Network().Show(_rewardedAd); }

void _Admob::ShowVideo(Action rewarded) {
    _rewardVideoHandler = std::move(rewarded);
    ShowVideo();
}

void _Admob::ShowVideo(Action closeVideo, Action rewarded) {
    _closeAdsHandler = std::move(closeVideo);
    ShowVideo(std::move(rewarded));
}

void _Admob::ShowVideo(Action openVideo, Action closeVideo, Action rewarded) {
    _openAdsHandler = std::move(openVideo);
    ShowVideo(std::move(closeVideo), std::move(rewarded));
}

void _Admob::LoadBanner() { RequestBanner(); }

// Until the first request, made once the network is initialised, the id is kNoAd and this does
// nothing.
void _Admob::ShowBanner() {
    if (_bannerView != platform::AdNetworkPort::kNoAd) Network().Show(_bannerView);
}

void _Admob::HideBanner() {
    if (_bannerView != platform::AdNetworkPort::kNoAd) Network().Hide(_bannerView);
}

// A banner that fails to load is not retried; none of its events needs the game.
void _Admob::RequestBanner() {
    // The old banner is destroyed before its id is overwritten; afterwards nothing here could name
    // it to the network.
    if (_bannerView != platform::AdNetworkPort::kNoAd) Network().Destroy(_bannerView);
    _bannerView = Network().Load(AdFormat::Banner, _idAds.IdBanner, [](const AdEvent&) {});
}

void _Admob::RequestInterstitial() {
    if (_interstitial != platform::AdNetworkPort::kNoAd) Network().Destroy(_interstitial);
    _interstitial = Network().Load(AdFormat::Interstitial, _idAds.IdInter, MainThreadListener());
}

// The replaced rewarded ad is let go at the network too, so its late events never reach this source.
void _Admob::RequestRewardBasedVideo() {
    // _isLoadingAds marks the retry wait, not a load at the network. While it is set, a request is
    // left to the end of that wait.
    if (_isLoadingAds) return;
    if (_rewardedAd != platform::AdNetworkPort::kNoAd) Network().Destroy(_rewardedAd);
    _rewardedAd = Network().Load(AdFormat::Rewarded, _idAds.IdVideo, MainThreadListener());
}

void _Admob::CountTimeLoadAds() {
    // One wait at a time: repeated LoadVideo calls during the three seconds add no further
    // requests, and _waitLoadVideo keeps naming the wait the destructor must stop.
    if (_isLoadingAds) return;
    _waitLoadVideo = platform::RunSequence(WaitCountTimeLoadAds());
}

platform::Sequence _Admob::WaitCountTimeLoadAds() {
    _isLoadingAds = true;
    co_await platform::WaitForSeconds(kTimeWaitLoadVideo);
    // Cleared before the request, because RequestRewardBasedVideo returns at once while the flag
    // is set and the retry would never happen.
    _isLoadingAds = false;
    RequestRewardBasedVideo();
}

// The returned listener runs on the network's thread, so it touches nothing of the source and only
// posts. The event is copied into the posted step, which runs after the callback that lent the
// reference may have returned.
platform::AdNetworkPort::Listener _Admob::MainThreadListener() {
    std::weak_ptr<_Admob*> alive = _alive;
    platform::DispatchQueue* mainThread = &_mainThread;
    return [alive, mainThread](const AdEvent& event) {
        mainThread->Post([alive, event] {
            if (const auto source = alive.lock()) (*source)->OnAdEvent(event);
        });
    };
}

void _Admob::OnAdEvent(const AdEvent& event) {
    if (event.format == AdFormat::Interstitial)
        OnInterEvent(event);
    else if (event.format == AdFormat::Rewarded)
        OnVideoEvent(event);
}

void _Admob::OnInterEvent(const AdEvent& event) {
    switch (event.type) {
        case AdEvent::Type::Loaded: _firebaseLogEvent.LogEventAdInterLoad("true"); break;
        case AdEvent::Type::FailedToLoad:
            // With another source to fall back on, the failure is handed over and not logged here.
            // In the chain _AdsManager builds, "false" is therefore logged only when the last
            // source fails too.
            if (_loadInterAnotherAds)
                _loadInterAnotherAds();
            else
                _firebaseLogEvent.LogEventAdInterLoad("false");
            break;
        case AdEvent::Type::Opened: Run(_openAdsHandler); break;
        case AdEvent::Type::Closed: CloseInter(true); break;
        // The caller waits for a close that would never come: it gets one, without a view.
        case AdEvent::Type::FailedToShow:
            platform::Log::Warning(platform::Cat("ads: interstitial failed to show: ", event.message));
            CloseInter(false);
            break;
        case AdEvent::Type::RewardEarned: break;
    }
}

// Ends an interstitial, whether it was seen or failed to show. The game's close handler runs
// before _callbackInter, which starts the reload.
void _Admob::CloseInter(bool shown) {
    // Both handlers are taken out before the close handler runs, so a handler that starts another
    // show can store new ones without having them wiped here.
    const Action close = std::exchange(_closeAdsHandler, {});
    _openAdsHandler = {};
    Run(close);
    Run(_callbackInter);
    // A failed show still closes and reloads, but it counts no view and leaves the pacing mark
    // alone, so the player's next interstitial is not delayed by an ad that never appeared.
    if (!shown) return;
    _firebaseLogEvent.LogEventCampaignAdTotalView();
    _firebaseLogEvent.LogEventCampaignAdInterView();
    if (_settingsGamePlay) _settingsGamePlay->UpdateTimeInterCheckFrequency();
}

// The reward and the close arrive as separate events and are handled apart: the view is counted
// when the reward is earned, while the reload and the pacing mark belong to the close. A video
// closed early therefore moves the mark but counts no view.
void _Admob::OnVideoEvent(const AdEvent& event) {
    switch (event.type) {
        case AdEvent::Type::FailedToLoad:
            if (_loadVideoAnotherAds) _loadVideoAnotherAds();
            break;
        case AdEvent::Type::Opened: Run(_openAdsHandler); break;
        case AdEvent::Type::RewardEarned: {
            // Taken out before it runs, so one stored handler pays at most once even if the event
            // is repeated.
            const Action reward = std::exchange(_rewardVideoHandler, {});
            Run(reward);
            _firebaseLogEvent.LogEventCampaignAdTotalView();
            _firebaseLogEvent.LogEventCampaignAdVideoView();
            break;
        }
        case AdEvent::Type::Closed: {
            // Emptied first for the same reason as in CloseInter: the close handler may itself
            // start the next show.
            const Action close = std::exchange(_closeAdsHandler, {});
            _openAdsHandler = {};
            Run(close);
            Run(_callbackVideo);
            if (_settingsGamePlay) _settingsGamePlay->UpdateTimeInterToVideoFrequency();
            break;
        }
        case AdEvent::Type::Loaded:
        case AdEvent::Type::FailedToShow: break;
    }
}

void _Admob::Run(const Action& action) {
    if (action) action();
}
