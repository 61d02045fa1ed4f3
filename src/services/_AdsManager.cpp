/*
 * Picks which of two ad sources serves each call. The constructor chains them, so a failed load at
 * the first asks the second to load, and the show methods walk the list in order and take the
 * first ready source. Reloads start at the first source again, even after an ad of the second has
 * closed. Only the first source is initialised, so the second requests nothing until a load falls
 * back to it.
 */
#include "services/_AdsManager.h"

#include "data/_SettingsGamePlay.h"
#include "platform/core/Log.h"
#include "services/_Admob.h"
#include "services/_FirebaseLogEvent.h"

_AdsManager::_AdsManager(const _ScriptableAdsID::IdAds& settings, _IInternetable& internetable,
                         _FirebaseLogEvent& firebaseLogEvent)
    : _settingsGamePlay(_SettingsGamePlay::instance()), _firebaseLogEvent(firebaseLogEvent), _internetInGame(internetable) {
    platform::Log::SetEnabled(settings.isTestAds);
    auto first = std::make_unique<_Admob>(settings.isTestAds, settings.idAdmob1, firebaseLogEvent, _settingsGamePlay);
    auto second = std::make_unique<_Admob>(
        settings.idAdmob2, settings.isTestAds, [this] { LoadAgainInterWhenError(); },
        [this] { LoadAgainVideoWhenError(); }, firebaseLogEvent, _settingsGamePlay);
    // Has to precede InitAdsAdmob, whose completion passes the value to the network. The second
    // source never initialises the network, so it is given none.
    first->set_mediationConsent(settings.isMediationConsent);
    // Stays valid after the move below, which hands over the pointer and leaves the object where
    // it is.
    _Admob& init = *first;
    _listAdsInGame.push_back(std::move(first));
    _listAdsInGame.push_back(std::move(second));
    // Links each source to the one after it; with two sources that is the single link 0 to 1. The
    // last source gets no fallback. Writing i + 1 < size() avoids the wrap-around that size() - 1
    // would have on an empty list.
    for (size_t i = 0; i + 1 < _listAdsInGame.size(); ++i) {
        // The raw pointer is good for as long as the list owns the source, and nothing removes one
        // after construction.
        _IAdsable* next = _listAdsInGame[i + 1].get();
        _listAdsInGame[i]->SetActionLoadAnotherAds([next] { next->LoadInter(); }, [next] { next->LoadVideo(); });
    }
    // Comes last so that the fallback links are in place before any load can fail.
    init.InitAdsAdmob();
}

_AdsManager::~_AdsManager() = default;

void _AdsManager::ShowBanner() {
    _listAdsInGame.front()->ShowBanner();
    _firebaseLogEvent.LogEventShowBanner();
}

void _AdsManager::ShowInter(Action closeInter, Action actionPlay) {
    // Missing settings count as a closed gate: the game goes on through actionPlay without an ad.
    if (!_settingsGamePlay || !_settingsGamePlay->IsShowInterWhenCheckConditionFrequency()) {
        if (actionPlay) actionPlay();
        return;
    }
    // closeInter is lent to the lookup and moved only once a source is found. When none is ready
    // the lookup has already run it, so it must not be run again here.
    if (_IAdsable* source = GetOrderShowInter(closeInter)) source->ShowInter(std::move(closeInter));
}

void _AdsManager::ShowInter() {
    if (!_settingsGamePlay || !_settingsGamePlay->IsShowInterWhenCheckConditionFrequency()) return;
    if (_IAdsable* source = GetOrderShowInter({})) source->ShowInter();
}

void _AdsManager::LoadInter() { _listAdsInGame.front()->LoadInter(); }

void _AdsManager::ShowVideo(Action open, Action close, Action rewarded) {
    if (_IAdsable* source = GetOrderShowVideo()) source->ShowVideo(std::move(open), std::move(close), std::move(rewarded));
}

void _AdsManager::ShowVideo(Action close, Action rewarded) {
    if (_IAdsable* source = GetOrderShowVideo()) source->ShowVideo(std::move(close), std::move(rewarded));
}

void _AdsManager::ShowVideo(Action rewarded) {
    if (_IAdsable* source = GetOrderShowVideo()) source->ShowVideo(std::move(rewarded));
}

void _AdsManager::ShowVideo() {
    if (_IAdsable* source = GetOrderShowVideo()) source->ShowVideo();
}

_IAdsable* _AdsManager::GetOrderShowInter(const Action& closeInter) {
    for (const auto& source : _listAdsInGame)
        if (source->IsInter()) return source.get();
    LoadAgainInterWhenError();
    if (closeInter) closeInter();
    return nullptr;
}

// Unlike the interstitial lookup it runs no handler when nothing is ready, so a caller gets
// neither a reward nor a close for a video that was not shown.
_IAdsable* _AdsManager::GetOrderShowVideo() {
    for (const auto& source : _listAdsInGame)
        if (source->IsVideo()) return source.get();
    LoadAgainVideoWhenError();
    return nullptr;
}

void _AdsManager::LoadAgainInterWhenError() { _listAdsInGame.front()->LoadInter(); }

void _AdsManager::LoadAgainVideoWhenError() { _listAdsInGame.front()->LoadVideo(); }
