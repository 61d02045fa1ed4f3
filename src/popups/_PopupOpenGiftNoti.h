#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/2d/Sprite.h"
#include "platform/engine/Handle.h"
#include "platform/tasks/Sequence.h"
#include "popups/_BasePopup.h"
#include "popups/_DataGiftFromNoti.h"

namespace platform {
class AnimationPlayer;
class Button;
class GameObject;
class Image;
class Label;
}  // namespace platform
class _AnimGiftPopupCompleteLevel;
class _RandomReceiveGift;
class _ThemeInGame;

// The gift a notification brought: the box opens, the gift is granted (a theme, or coins when the
// theme is owned already or the record names nothing that can be given) and shown; Use equips a
// granted theme. The popup destroys itself a little after it has closed.
class _PopupOpenGiftNoti : public _BasePopup {
public:
    // The text for a theme already owned, naming the coins given in its place.
    static std::string TextOwned(std::int32_t coins);
    static constexpr const char* kTextGift = "you have received a gift";
    static constexpr float kSpeedHalo = 90;  // degrees a second
    static constexpr float kWaitButtons = 0.5f;
    static constexpr float kWaitDestroy = 2.0f;

    struct Views {
        platform::GameObject* halo = nullptr;
        platform::Image* imageGift = nullptr;
        platform::AnimationPlayer* animGift = nullptr;
        platform::Label* textInfo = nullptr;
        platform::Label* textCoinPlus = nullptr;
        platform::Button* btnUse = nullptr;
        platform::Button* btnClose = nullptr;
    };
    // Set by the template before the popup first opens.
    void SetViews(const Views& views, platform::Sprite spriteCoinPack);

    _PopupOpenGiftNoti();
    ~_PopupOpenGiftNoti() override;

    void Inject(platform::Container& container) override;

    const std::optional<_DataGiftFromNoti>& dataGiftNoti() const { return _dataGiftNoti; }
    void set_dataGiftNoti(std::optional<_DataGiftFromNoti> gift) { _dataGiftNoti = gift; }
    bool isCoin() const { return _isCoin; }

    void OnClickBtnUse();
    void OnClickClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void ActionWhenDisablePopup() override;

private:
    platform::Sequence WaitCompleteShowPopup();
    platform::Sequence WaitDestroyPopup();
    void ActionShowPopup();
    void ShowImageGift();
    // A theme of the record's kind that its catalogue holds.
    bool IsThemeInCatalogue(const _DataGiftFromNoti& gift) const;
    bool IsThemeOwned(const _DataGiftFromNoti& gift) const;
    void GrantTheme(const _DataGiftFromNoti& gift);
    void ShowOwnedTheme(const _DataGiftFromNoti& gift);
    void GiveCoins(std::int32_t amount, bool showPlus);
    void SetShown(platform::GameObject* object, bool shown);

    bool _isCoin = false;
    std::unique_ptr<_AnimGiftPopupCompleteLevel> _graphicAnimGiftPopup;
    std::unique_ptr<_RandomReceiveGift> _randomReceiveGift;
    Views _views;
    platform::Sprite _spriteCoinPack;
    _ThemeInGame* _themeInGame = nullptr;
    std::optional<_DataGiftFromNoti> _dataGiftNoti;
};
