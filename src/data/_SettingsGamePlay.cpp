/*
 * Holds the remote pacing values and uses them to decide whether an interstitial may be shown and
 * to run the shop video cooldown. Start calls for the remote values, and the defaults serve until
 * they arrive. Each Update method sets its mark to the game time plus an interval, and the full
 * gate opens only when the time has passed both marks and the player has come far enough. Inject
 * has to run before Start and before the full gate is asked, as both use what it resolves.
 */
#include "data/_SettingsGamePlay.h"

#include <cassert>

#include "data/_DataInGame.h"
#include "data/_DataPopupRate.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "services/_FirebaseRemoteConfig.h"

_SettingsGamePlay* _SettingsGamePlay::instance() {
    if (!_instance) {
        // Without a current engine nothing is looked up; a lookup that finds nothing is tried
        // again on the next call.
        platform::Engine* engine = platform::Engine::CurrentOrNull();
        if (engine) _instance = engine->scene().FindObjectOfType<_SettingsGamePlay>();
    }
    return _instance.get();
}

void _SettingsGamePlay::SetDesignerAssets(_DataPopupRate& dataPopupRate, const _BallSettingsParam* settingsParamBall,
                                          const _TubeSettingsParam* settingsParamTube) {
    _dataPopupRate = &dataPopupRate;
    _settingsParamBall = settingsParamBall;
    _settingsParamTube = settingsParamTube;
}

void _SettingsGamePlay::Inject(platform::Container& container) {
    _firebaseRemoteConfig = &container.Resolve<_FirebaseRemoteConfig>();
    _dataInGame = &container.Resolve<_DataInGame>();
}

void _SettingsGamePlay::Start() { GetDataConfigRemote(); }

const _BallSettingsParam& _SettingsGamePlay::settingsParamBall() const {
    assert(_settingsParamBall && "the scene gives the settings component its ball asset");
    return *_settingsParamBall;
}

const _TubeSettingsParam& _SettingsGamePlay::settingsParamTube() const {
    assert(_settingsParamTube && "the scene gives the settings component its tube asset");
    return *_settingsParamTube;
}

platform::Task<> _SettingsGamePlay::GetDataConfigRemote() {
    // The defaults hold until the remote answer, which may never come.
    _dataFirebaseRemote = co_await _firebaseRemoteConfig->GetDataRemoteConfig();
    // Rating checks made before the answer use the designer's start level, later ones the remote
    // level.
    if (_dataPopupRate) _dataPopupRate->numLevelStartShowRate = _dataFirebaseRemote.rateShow;
}

double _SettingsGamePlay::GameTime() { return platform::Engine::Current().time().time(); }

bool _SettingsGamePlay::IsShowInterWhenCheckConditionFrequency() const {
    // The highest level reached counts here, not the current one, so replaying an early level does
    // not close the gate.
    return IsShowInterCheckFrequency() && IsShowInterCheckInterVideoFrequency() &&
           _dataInGame->numMaxLevelReach() >= _dataFirebaseRemote.firstTimeShowInter;
}

bool _SettingsGamePlay::IsShowInterCheckFrequency() const { return GameTime() > _timeCountInterFrequency; }

bool _SettingsGamePlay::IsShowInterCheckInterVideoFrequency() const {
    return GameTime() > _timeCountInterVideoFrequency;
}

void _SettingsGamePlay::UpdateTimeInterCheckFrequency() {
    // At game time 100 with an interval of 30 the mark becomes 130, and the check stays false
    // until the time is past 130. Remote values that arrive later do not move a mark already set.
    _timeCountInterFrequency = static_cast<float>(GameTime() + _dataFirebaseRemote.interFrequency);
}

void _SettingsGamePlay::UpdateTimeInterToVideoFrequency() {
    _timeCountInterVideoFrequency = static_cast<float>(GameTime() + _dataFirebaseRemote.interVideoFrequnencey);
}

void _SettingsGamePlay::CountdownTimeInVideoShop() {
    // Two countdowns at once would take two seconds off every second.
    platform::StopSequence(_countdownVideoInShop);
    _countdownVideoInShop = platform::RunSequence(WaitCountDownTimeInVideoShop());
}

platform::Sequence _SettingsGamePlay::WaitCountDownTimeInVideoShop() {
    // A length of 3 reads 3, 2, 1 and then 0, one second apart; a length of 0 or less ends without
    // a wait.
    _timeCountdownVideoInShop = _dataFirebaseRemote.shopVideoRewardColldown;
    while (_timeCountdownVideoInShop > 0) {
        co_await platform::WaitForSeconds(1);
        --_timeCountdownVideoInShop;
    }
}
