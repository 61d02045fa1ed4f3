#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"
#include "platform/tasks/Task.h"
#include "services/_DataFirebaseRemoteConfig.h"

class _BallSettingsParam;
class _TubeSettingsParam;
class _DataInGame;
class _FirebaseRemoteConfig;
struct _DataPopupRate;

// The game's tunable values: the remote pacing values (defaults until the remote answer), the
// designer assets of ball motion, tube layout and the rating offer; on top of them the
// interstitial gate with its two pacing marks and the shop video cooldown. None of this is
// saved: every launch starts with both marks at 0 and no cooldown.
class _SettingsGamePlay : public platform::Component {
public:
    // The scene's settings component, looked up again once the stored one is gone; none when
    // the scene has none.
    static _SettingsGamePlay* instance();

    // Designer assets, set where the scene is built; they must outlive the component. The
    // rating asset must be the one the rating rule reads, so the remote threshold reaches it.
    void SetDesignerAssets(_DataPopupRate& dataPopupRate, const _BallSettingsParam* settingsParamBall = nullptr,
                           const _TubeSettingsParam* settingsParamTube = nullptr);

    void Inject(platform::Container& container) override;
    void Start() override;

    const _BallSettingsParam& settingsParamBall() const;
    const _TubeSettingsParam& settingsParamTube() const;
    const _DataFirebaseRemoteConfig& dataFireBaseRemoteConfig() const { return _dataFirebaseRemote; }
    std::int32_t timeCountdownVideoInShop() const { return _timeCountdownVideoInShop; }

    // True when both pacing marks lie strictly behind the game time and the player has
    // reached the first level with interstitials.
    bool IsShowInterWhenCheckConditionFrequency() const;
    bool IsShowInterCheckFrequency() const;
    bool IsShowInterCheckInterVideoFrequency() const;
    // Called when an interstitial closes.
    void UpdateTimeInterCheckFrequency();
    // Called when a rewarded video closes.
    void UpdateTimeInterToVideoFrequency();
    // Starts the shop video cooldown from its full length; one still running is stopped first.
    void CountdownTimeInVideoShop();

private:
    platform::Task<> GetDataConfigRemote();
    platform::Sequence WaitCountDownTimeInVideoShop();
    static double GameTime();

    static inline platform::Handle<_SettingsGamePlay> _instance;

    // Held from construction, so the gate can be asked before the component starts.
    _DataFirebaseRemoteConfig _dataFirebaseRemote = _DataFirebaseRemoteConfig::WithDefaults();
    float _timeCountInterFrequency = 0;
    float _timeCountInterVideoFrequency = 0;
    std::int32_t _timeCountdownVideoInShop = 0;
    platform::SequenceHandle _countdownVideoInShop;

    const _BallSettingsParam* _settingsParamBall = nullptr;
    const _TubeSettingsParam* _settingsParamTube = nullptr;
    _DataPopupRate* _dataPopupRate = nullptr;
    _FirebaseRemoteConfig* _firebaseRemoteConfig = nullptr;
    _DataInGame* _dataInGame = nullptr;
};
