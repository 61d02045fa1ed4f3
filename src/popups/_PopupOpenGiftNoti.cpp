/*
 * Presents one gift that came with a notification, then destroys itself. OnEnable runs a timed
 * sequence: opening, box animation, gift, and last the buttons. ShowImageGift decides between
 * granting a theme, paying coins for a theme already owned, and plain coins. _isCoin remembers
 * that coins were given; it keeps the use button from changing a theme and makes closing play the
 * coin effect.
 */
#include "popups/_PopupOpenGiftNoti.h"

#include <algorithm>
#include <limits>

#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/NextFrame.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"
#include "popups/_AnimGiftPopupCompleteLevel.h"
#include "popups/_RandomReceiveGift.h"

_PopupOpenGiftNoti::_PopupOpenGiftNoti() = default;
// Defaulted here, where the helper classes are complete types, as deleting them through unique_ptr
// requires.
_PopupOpenGiftNoti::~_PopupOpenGiftNoti() = default;

void _PopupOpenGiftNoti::SetViews(const Views& views, platform::Sprite spriteCoinPack) {
    _views = views;
    _spriteCoinPack = std::move(spriteCoinPack);
}

void _PopupOpenGiftNoti::Inject(platform::Container& container) {
    _BasePopup::Inject(container);
    _themeInGame = &container.Resolve<_ThemeInGame>();
}

void _PopupOpenGiftNoti::Awake() {
    _BasePopup::Awake();
    _graphicAnimGiftPopup = std::make_unique<_AnimGiftPopupCompleteLevel>(_views.animGift);
    _randomReceiveGift =
        std::make_unique<_RandomReceiveGift>(_views.imageGift, *_themeInGame, *_dataInGame, _spriteCoinPack);
    // Hidden until the box animation has finished; ShowImageGift brings it back.
    if (_views.imageGift) SetShown(&_views.imageGift->gameObject(), false);
    if (_views.btnUse) AddOnClickWhileOpen(*_views.btnUse, [this] { OnClickBtnUse(); });
    if (_views.btnClose) AddOnClickWhileOpen(*_views.btnClose, [this] { OnClickClose(); });
}

void _PopupOpenGiftNoti::OnEnable() {
    _BasePopup::OnEnable();
    platform::RunSequence(WaitCompleteShowPopup());
}

void _PopupOpenGiftNoti::SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Both buttons stay hidden until the end of the sequence, so the popup cannot be left through them
// before the gift has been given.
void _PopupOpenGiftNoti::ActionShowPopup() {
    SetShown(_views.btnUse ? &_views.btnUse->gameObject() : nullptr, false);
    SetShown(_views.btnClose ? &_views.btnClose->gameObject() : nullptr, false);
    if (_views.halo)
        platform::Engine::Current()
            .tweens()
            .Rotate(_views.halo->transform(), kSpeedHalo, 1)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Incremental);
}

platform::Sequence _PopupOpenGiftNoti::WaitCompleteShowPopup() {
    ActionShowPopup();
    co_await platform::WaitForSeconds(_dataInGame->dataInitGame().duraitonTimeOpenAndClosePopup);
    // The loop below checks again after each zero-length wait until the animation's object is
    // inactive. Without an animation part it ends at once and the gift follows.
    _graphicAnimGiftPopup->RunAnimGiftInPopupOpenGiftNoti();
    while (_views.animGift && _views.animGift->gameObject().activeInHierarchy()) co_await platform::WaitForSeconds(0);
    // The gift is stored at this point, not on a click, so the buttons only choose between wearing
    // it and closing.
    ShowImageGift();
    co_await platform::WaitForSeconds(kWaitButtons);
    SetShown(_views.btnUse ? &_views.btnUse->gameObject() : nullptr, true);
    SetShown(_views.btnClose ? &_views.btnClose->gameObject() : nullptr, true);
}

void _PopupOpenGiftNoti::ShowImageGift() {
    if (_views.imageGift) SetShown(&_views.imageGift->gameObject(), true);
    if (!_dataGiftNoti) {
        // Only the splash opens this popup, and always with a gift; without one nothing is given.
        platform::Log::Warning("notification gift: the popup opened without a gift; nothing is given");
        return;
    }
    const _DataGiftFromNoti& gift = *_dataGiftNoti;
    // A theme index outside the catalogue is not an error: it falls through to the coins at the
    // end.
    if (IsThemeInCatalogue(gift)) {
        if (IsThemeOwned(gift))
            ShowOwnedTheme(gift);
        else
            GrantTheme(gift);
        return;
    }
    if (_views.textInfo) _views.textInfo->set_text(kTextGift);
    // A coin gift of a negative amount is no gift: the coins of a record that names nothing apply.
    const bool isCoinGift = gift.indexTypeGift == _DataGiftFromNoti::kIndexTypeCoin && gift.valueGift >= 0;
    // A coin gift of 50 pays 50 and one of 0 pays 0. A coin gift of -5, an unknown type or a theme
    // index past the catalogue pays CoinInstead().
    GiveCoins(isCoinGift ? gift.valueGift : gift.CoinInstead(), true);
}

bool _PopupOpenGiftNoti::IsThemeInCatalogue(const _DataGiftFromNoti& gift) const {
    std::size_t size = 0;
    switch (gift.indexTypeGift) {
        case _DataGiftFromNoti::kIndexTypeBall: size = _themeInGame->themeBalls().size(); break;
        case _DataGiftFromNoti::kIndexTypeTube: size = _themeInGame->ThemeTube().themeTube.size(); break;
        case _DataGiftFromNoti::kIndexTypeBackGround:
            size = _themeInGame->themeBackGround().themeBackGround.size();
            break;
        default: return false;
    }
    // Valid indexes run from 0 to size - 1: with 12 themes, 11 passes while 12 and -1 do not. The
    // sign is tested before the cast to an unsigned type.
    return gift.valueGift >= 0 && static_cast<std::size_t>(gift.valueGift) < size;
}

bool _PopupOpenGiftNoti::IsThemeOwned(const _DataGiftFromNoti& gift) const {
    const _DataTheme& themes = _dataInGame->dataTheme();
    // The last branch stands for backgrounds. That holds because ShowImageGift calls this after
    // IsThemeInCatalogue has turned away every other type.
    const std::vector<std::int32_t>& owned = gift.indexTypeGift == _DataGiftFromNoti::kIndexTypeBall ? themes.listThemeBallUsed
                                             : gift.indexTypeGift == _DataGiftFromNoti::kIndexTypeTube
                                                 ? themes.listThemeTubeUsed
                                                 : themes.listThemeBackGroundUsed;
    return std::find(owned.begin(), owned.end(), gift.valueGift) != owned.end();
}

// The helpers' ShowImageGift grants the theme as well as showing it, unlike the
// ShowImageGiftWithoutGrant calls used for an owned theme.
void _PopupOpenGiftNoti::GrantTheme(const _DataGiftFromNoti& gift) {
    if (_views.textInfo) _views.textInfo->set_text(kTextGift);
    switch (gift.indexTypeGift) {
        case _DataGiftFromNoti::kIndexTypeBall: _randomReceiveGift->_giftBall.ShowImageGift(gift.valueGift); break;
        case _DataGiftFromNoti::kIndexTypeTube: _randomReceiveGift->_giftTube.ShowImageGift(gift.valueGift); break;
        default: _randomReceiveGift->_giftTheme.ShowImageGift(gift.valueGift); break;
    }
}

void _PopupOpenGiftNoti::ShowOwnedTheme(const _DataGiftFromNoti& gift) {
    if (_views.textInfo) _views.textInfo->set_text(TextOwned(gift.CoinInstead()));
    // Passing false leaves out the coin picture and the "+" label, because the picture of the
    // owned theme is shown below. It still sets _isCoin, so the use button just closes the popup.
    GiveCoins(gift.CoinInstead(), false);
    switch (gift.indexTypeGift) {
        case _DataGiftFromNoti::kIndexTypeBall: _randomReceiveGift->_giftBall.ShowImageGiftWithoutGrant(gift.valueGift); break;
        case _DataGiftFromNoti::kIndexTypeTube: _randomReceiveGift->_giftTube.ShowImageGiftWithoutGrant(gift.valueGift); break;
        default: _randomReceiveGift->_giftTheme.ShowImageGiftWithoutGrant(gift.valueGift); break;
    }
}

std::string _PopupOpenGiftNoti::TextOwned(std::int32_t coins) {
    return "You have received a gift, since you already have this bonus we will replace it with " +
           std::to_string(coins) + " coins";
}

// Adds the coins to the stored total straight away; the effect on closing is display. With
// showPlus, an amount of 50 reads "+50".
void _PopupOpenGiftNoti::GiveCoins(std::int32_t amount, bool showPlus) {
    _isCoin = true;
    if (showPlus) {
        _randomReceiveGift->_giftCoin.ShowImageGift();
        if (_views.textCoinPlus) {
            _views.textCoinPlus->set_text(platform::Cat('+', amount));
            SetShown(&_views.textCoinPlus->gameObject(), true);
        }
    }
    _dataInGame->AddCoin(amount);
}

void _PopupOpenGiftNoti::OnClickBtnUse() {
    // Wears the gift only when a theme was granted. After coins, or without a gift, the button
    // does the same as close.
    if (!_isCoin && _dataGiftNoti) {
        const _DataGiftFromNoti& gift = *_dataGiftNoti;
        switch (gift.indexTypeGift) {
            case _DataGiftFromNoti::kIndexTypeBackGround:
                // The chosen index is stored before the theme change, which receives no index of
                // its own; the other two cases do likewise.
                _dataInGame->set_indexThemeBackGround(gift.valueGift);
                _themeInGame->DoChangeThemeBackGround();
                break;
            case _DataGiftFromNoti::kIndexTypeTube:
                _dataInGame->set_indexThemeTube(gift.valueGift);
                _themeInGame->DoChangeThemeTube();
                break;
            case _DataGiftFromNoti::kIndexTypeBall:
                _dataInGame->set_indexThemeBall(gift.valueGift);
                _themeInGame->DoChangeThemeBall();
                break;
            default: break;
        }
    }
    DoScaleDown();
}

void _PopupOpenGiftNoti::OnClickClose() { DoScaleDown(); }

void _PopupOpenGiftNoti::ActionWhenDisablePopup() {
    // Coins fly to the counter, and the rating offer comes when it is due.
    if (_isCoin) _uiInGamePlay->EffectCoin();
    _BasePopup::ActionWhenDisablePopup();
    platform::RunSequence(WaitDestroyPopup());
}

// Destroying the object empties the registry's handle, so a later request builds a fresh popup
// with _isCoin cleared and the gift image hidden again.
platform::Sequence _PopupOpenGiftNoti::WaitDestroyPopup() {
    co_await platform::WaitForSeconds(kWaitDestroy);
    scene().Destroy(&gameObject());
}
