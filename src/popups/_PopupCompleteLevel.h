#pragma once
#include <cstdint>
#include <memory>

#include "data/_DataConfigRandomGiftCoinReceived.h"
#include "data/_DataPopupCompleteLevel.h"
#include "data/_TypeGift.h"
#include "platform/di/Lazy.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/Task.h"
#include "popups/_AnimGiftPopupCompleteLevel.h"
#include "popups/_AnimPopupCompleteLevel.h"
#include "popups/_BasePopup.h"
#include "popups/_LogicProcessingGift.h"
#include "popups/_PopupCompleteLevelParts.h"
#include "popups/_RandomReceiveGift.h"
#include "popups/_StateBtnFreeGift.h"
#include "presentation/_FormatTextLevel.h"

class _AdsManager;
class _CanvasInGame;
class _SoundInGame;
class _ThemeInGame;

// The popup that closes every won level: the level's number (or the tutorial's title), its coins
// and the gift bar. While it is open it raises the stored level together with the level's coins,
// fills the bar, has the next level built behind itself and, when the bar is full, opens the gift
// box with a gift that a rewarded video unlocks. The next button passes the interstitial gate and
// closes it; play goes on with the level already built.
class _PopupCompleteLevel : public _BasePopup {
public:
    static constexpr const char* kTitleBrilliant = "BRILLIANT";
    static constexpr const char* kTitleLevelComplete = "LEVEL COMPLETE";
    static constexpr float kHaloDegreesPerSecond = 90;
    static constexpr int kDelayAfterNextLevelMs = 100;
    static constexpr int kDelayShowGiftMs = 1800;
    static constexpr int kDelayAfterRewardMs = 200;

    // Template data, given before the popup first opens.
    void SetTemplateParts(const _PopupCompleteLevelParts& parts);
    void SetDesignerAssets(const _DataPopupCompleteLevel& dataPopupCompleteLevel,
                           const _DataConfigRandomGiftCoinReceived& dataConfigRandomGiftCoinReceived,
                           platform::Sprite spritePackCoin);

    void Inject(platform::Container& container) override;

    void OnClickBtnNextLevel();
    void OnClickBtnFreeGift() { OpenFreeGift(); }

    // What a test or the window reads.
    _TypeGift typeGift() const { return _typeGift; }
    std::int32_t valueGift() const { return _valueGift; }
    bool isClickClosePopup() const { return _isClickClosePopup; }
    const _StateBtnFreeGift* stateBtnFreeGift() const { return _stateBtnFreeGift.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ActionWhenDisablePopup() override;

private:
    platform::Sequence WaitCompleteShowPopup();
    void ActionInTutorial();
    void SetTextLevel();
    void ActionWhenClickNextLevel();
    void ActionWhenCloseInter();
    void DisablePopup();
    // The level coins for the stored level as it stands now.
    std::int32_t LevelCoins() const;
    // The level raise of this opening with the coins the next button stands for, in one save.
    void RaiseLevelWithCoins();

    // The gift step.
    platform::Task<> DoProcessingGift();
    void BuildNextLevel();
    void SetActiveBtnGiftAndBottomSpace(bool isActiveGift);
    platform::Task<> OpenBoxGift();
    platform::Task<std::int32_t> WaitOpenFreeGift();
    void ResetDataGift();
    void OpenFreeGift();
    void ActionWhenOpenVideoGetGift();
    platform::Task<> DoRewardWatchVideo();
    void GrantGift();
    void UseGift();

    _PopupCompleteLevelParts _parts;
    _DataPopupCompleteLevel _dataPopupCompleteLevel;
    _DataConfigRandomGiftCoinReceived _dataConfigRandomGiftCoinReceived;
    platform::Sprite _spritePackCoin;

    std::unique_ptr<_FormatTextLevel> _formatTextLevel;
    std::unique_ptr<_LogicProcessingGift> _logicProcessingGift;
    std::unique_ptr<_AnimGiftPopupCompleteLevel> _animGift;
    std::unique_ptr<_RandomReceiveGift> _randomReceiveGift;
    std::unique_ptr<_StateBtnFreeGift> _stateBtnFreeGift;
    std::unique_ptr<_AnimPopupCompleteLevel> _animPopupCompleteLevel;
    _TypeGift _typeGift = _TypeGift::Ball;
    std::int32_t _valueGift = 0;
    bool _isClickClosePopup = false;

    _ThemeInGame* _themeInGame = nullptr;
    _CanvasInGame* _canvasInGame = nullptr;
    _SoundInGame* _soundInGame = nullptr;
    platform::Lazy<_AdsManager> _adsManager;
};
