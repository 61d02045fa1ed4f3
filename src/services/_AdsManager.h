#pragma once
#include <memory>
#include <vector>

#include "platform/di/Deps.h"
#include "services/_IAdsable.h"
#include "services/_ScriptableAdsID.h"

class _Admob;
class _FirebaseLogEvent;
class _IInternetable;
class _SettingsGamePlay;

// The game's one way to ads. It owns two ad sources, the first falling back to the second, shows
// the banner, lets an interstitial through only when the pacing gate allows one, shows the first
// ready interstitial or rewarded video and reloads the first source when nothing is ready.
class _AdsManager {
public:
    using Action = _IShowAdsable::Action;
    using Dependencies = platform::Deps<const _ScriptableAdsID::IdAds&, _IInternetable&, _FirebaseLogEvent&>;

    _AdsManager(const _ScriptableAdsID::IdAds& settings, _IInternetable& internetable, _FirebaseLogEvent& firebaseLogEvent);
    ~_AdsManager();
    _AdsManager(const _AdsManager&) = delete;
    _AdsManager& operator=(const _AdsManager&) = delete;

    void ShowBanner();
    // Gate closed: actionPlay at once. Gate open: closeInter when the interstitial closes, or at
    // once when none is ready. Exactly one of the two runs, unless the interstitial never closes.
    void ShowInter(Action closeInter, Action actionPlay);
    void ShowInter();
    void LoadInter();
    // No gate. Nothing ready: none of the handlers runs, and the first source reloads.
    void ShowVideo(Action open, Action close, Action rewarded);
    void ShowVideo(Action close, Action rewarded);
    void ShowVideo(Action rewarded);
    void ShowVideo();

    const std::vector<std::unique_ptr<_IAdsable>>& listAdsInGame() const { return _listAdsInGame; }

private:
    _IAdsable* GetOrderShowInter(const Action& closeInter);
    _IAdsable* GetOrderShowVideo();
    void LoadAgainInterWhenError();
    void LoadAgainVideoWhenError();

    std::vector<std::unique_ptr<_IAdsable>> _listAdsInGame;
    _SettingsGamePlay* _settingsGamePlay = nullptr;
    _FirebaseLogEvent& _firebaseLogEvent;
    // From the container; no ads operation reads it.
    _IInternetable& _internetInGame;
};
