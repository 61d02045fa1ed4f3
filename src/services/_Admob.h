#pragma once
#include <memory>

#include "platform/sdk/AdEvent.h"
#include "platform/sdk/AdNetworkPort.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "services/_IAdsable.h"
#include "services/_IDAds.h"

namespace platform {
class DispatchQueue;
}
class _FirebaseLogEvent;
class _SettingsGamePlay;

// One ad source on the ads network: a banner, an interstitial and a rewarded-video unit. It
// requests and reloads them, shows the full-screen ones with the handlers of the show under way,
// hands a failed load to another source's loader, reports loads and views to analytics and moves
// the interstitial pacing marks when an ad closes. The network's events arrive on its own thread;
// every reaction, and every handler, runs on the main thread through the dispatch queue.
class _Admob : public _IAdsable {
public:
    static constexpr float kTimeWaitLoadVideo = 3.0f;  // seconds before a rewarded retry

    // A source whose close callbacks are given (the second source: the facade reloads the first).
    _Admob(_IDAds idAds, bool isTestAds, Action callbackInter, Action callbackVideo,
           _FirebaseLogEvent& firebaseLogEvent, _SettingsGamePlay* settingsGamePlay);
    // A source that reloads itself after each close (the first source).
    _Admob(bool isTestAds, _IDAds idAds, _FirebaseLogEvent& firebaseLogEvent, _SettingsGamePlay* settingsGamePlay);
    ~_Admob() override;
    _Admob(const _Admob&) = delete;
    _Admob& operator=(const _Admob&) = delete;

    // The ad network's test units, used in test mode whatever identifiers were given.
    static _IDAds IdTest();

    // The player's consent for the mediated second network, set when the network is initialised.
    void set_mediationConsent(bool consent) { _mediationConsent = consent; }
    // Initialises the ads network once for the game, then requests this source's three units.
    void InitAdsAdmob();

    void SetActionLoadAnotherAds(Action loadInter, Action loadVideo) override;
    void LoadInter() override;
    void LoadVideo() override;
    bool IsInter() const override;
    void ShowInter() override;
    void ShowInter(Action closeInter) override;
    void ShowInter(Action openInter, Action closeInter) override;
    bool IsVideo() const override;
    void ShowVideo() override;
    void ShowVideo(Action rewarded) override;
    void ShowVideo(Action closeVideo, Action rewarded) override;
    void ShowVideo(Action openVideo, Action closeVideo, Action rewarded) override;
    bool IsLoadBannerError() const override { return false; }
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    const _IDAds& idAds() const { return _idAds; }
    bool isLoadingAds() const { return _isLoadingAds; }

private:
    using AdId = platform::AdNetworkPort::AdId;

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void CountTimeLoadAds();
    platform::Sequence WaitCountTimeLoadAds();
    // A listener that moves each event of interest onto the main thread, where it reaches
    // OnAdEvent unless this source is gone by then.
    platform::AdNetworkPort::Listener MainThreadListener();
    void OnAdEvent(const platform::AdEvent& event);
    void OnInterEvent(const platform::AdEvent& event);
    void OnVideoEvent(const platform::AdEvent& event);
    void CloseInter(bool shown);
    static void Run(const Action& action);

    _IDAds _idAds;
    Action _closeAdsHandler;
    Action _rewardVideoHandler;
    Action _openAdsHandler;
    Action _loadInterAnotherAds;
    Action _loadVideoAnotherAds;
    Action _callbackInter;
    Action _callbackVideo;
    _FirebaseLogEvent& _firebaseLogEvent;
    _SettingsGamePlay* _settingsGamePlay;
    bool _isLoadingAds = false;
    bool _mediationConsent = true;
    AdId _bannerView = platform::AdNetworkPort::kNoAd;
    AdId _interstitial = platform::AdNetworkPort::kNoAd;
    AdId _rewardedAd = platform::AdNetworkPort::kNoAd;
    platform::SequenceHandle _waitLoadVideo;
    platform::DispatchQueue& _mainThread;
    // Main-thread steps queued by the network's thread hold this weakly: once the source is gone
    // they do nothing.
    std::shared_ptr<_Admob*> _alive;
};
