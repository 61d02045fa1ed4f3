#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/TweenHandle.h"
#include "data/_TypeGift.h"
#include "popups/_BasePopup.h"
#include "popups/shop/_BtnVideoInShop.h"
#include "popups/shop/_ButtonRandomGift.h"
#include "popups/shop/_ButtonTabInShop.h"
#include "popups/shop/_DataCostRandomGiftInShop.h"
#include "popups/shop/_TypeTabButtonShop.h"

class _AdsManager;
class _CanvasInGame;
class _SettingsGamePlay;
class _ThemeInGame;

// The theme shop: three pages side by side on a horizontal strip (ball, tube and background
// themes), each a list in its own vertical scroll view, reached by the tabs and by horizontal
// swipes. Below them the random gift of the current page's kind for coins, and a rewarded video
// for coins that then cools down, counting down on its button. Every opening shows the ball page
// at its top with the current balance; closing passes the interstitial gate.
class _PopupShop : public _BasePopup {
public:
    static constexpr int kNumPage = 3;
    static constexpr float kDurationSlidePage = 0.5f;
    static constexpr const char* kNameBallTab = "BALL";
    static constexpr const char* kNameTubeTab = "TUBE";
    static constexpr const char* kNameThemeTab = "THEME";

    // The template's parts, one entry per page where there are three.
    struct TemplateParts {
        platform::Handle<platform::Label> textNameTab, textNumCoin;
        std::array<platform::Handle<platform::GameObject>, kNumPage> btnTabs;
        std::array<std::string, 2> spritesStateButtonTab;  // [0] other page, [1] current page
        platform::Handle<platform::RectTransform> scrollContentAll;
        platform::Handle<platform::ScrollRect> scrollAll;
        std::array<platform::Handle<platform::GameObject>, kNumPage> parentContents;
        std::array<const platform::Template*, kNumPage> prefabContents{};
        std::array<platform::Handle<platform::ScrollRect>, kNumPage> scrollRects;
        std::array<platform::Handle<platform::Image>, kNumPage> imagesTabBall;  // page markers
        std::array<std::string, 2> spritesTabBall;
        platform::Handle<platform::GameObject> barButton, buttonRandom;
        platform::Handle<platform::Label> textCostRandom, textPlusCoinVideo;
        platform::Handle<platform::Image> iconCoin, iconVideo;
        platform::Handle<platform::Button> btnVideo;
        platform::Handle<platform::GameObject> timeCountDown;
    };
    void SetTemplateParts(TemplateParts parts, const _DataCostRandomGiftInShop& dataCostRandomGiftInShop);
    // Wires the template's buttons; they take taps only while the shop is open and not closing.
    void SetButtons(platform::Button& close, const std::array<platform::Button*, kNumPage>& tabs, platform::Button& video);
    // The same for a button of another part of the shop.
    void AddOnClickWhileOpen(platform::Button& button, std::function<void()> handler) {
        _BasePopup::AddOnClickWhileOpen(button, std::move(handler));
    }

    void Inject(platform::Container& container) override;
    void Start() override;

    void OnClickBtnTabBall() { ShowPage(_TypeTabButtonShop::Ball); }
    void OnClickBtnTabTube() { ShowPage(_TypeTabButtonShop::Tube); }
    void OnClickBtnTabTheme() { ShowPage(_TypeTabButtonShop::Theme); }
    void OnClickBtnClose();
    void OnClickWatchVideoInShop();

    // The random-gift button can be pressed only while the page's kind has an unowned theme and
    // the coins cover the page's price.
    void SetActiveButtonRandom();
    bool IsNumCoinEnoughToRandom() const;
    // Buys the drawn theme of the current page's kind for the page's price: owned and paid for
    // in one save. Tells whether every theme of that kind is now owned.
    bool DoActionSetNumCoinWhenClickRandom(_TypeGift kind, std::int32_t index);
    // The current page's list jumps to a vertical position.
    void FixPosScrollRect(float value);
    // The list of a page; throws "state hasn't content" for a value that is no page.
    platform::GameObject* GetContentView(_TypeTabButtonShop type) const;
    _TypeTabButtonShop typeTabCurrentShop() const { return _typeTabCurrentShop; }
    std::int32_t CostCurrentPage() const { return _dataCostRandomGiftInShop.CostOf(_typeTabCurrentShop); }
    void UpdateTimeCountDown();
    // isRight: the next page (the finger moved left); else the previous one. The page shows
    // again also when it stays the same.
    void ChangeTabContentWhenSlide(bool isRight);

    // True while the random gift is open: swipes change no page meanwhile.
    bool _isOpeningPopupGift = false;

    // The shop video's reward: coins, and the cooldown starts.
    void DoRewardWatchVideoInShop();

protected:
    void OnEnable() override;

private:
    void ShowPage(_TypeTabButtonShop page);
    void SetPageMarkers();
    void SetTextNumCoin();

    TemplateParts _parts;
    _DataCostRandomGiftInShop _dataCostRandomGiftInShop;
    std::unique_ptr<_ButtonTabInShop> _buttonTabs[kNumPage];
    std::array<platform::Handle<platform::GameObject>, kNumPage> _contents;
    std::unique_ptr<_ButtonRandomGift> _buttonRandomGift;
    std::unique_ptr<_BtnVideoInShop> _btnVideoInShop;
    _ThemeInGame* _themeInGame = nullptr;
    _CanvasInGame* _canvasInGame = nullptr;
    _AdsManager* _adsManager = nullptr;
    _SettingsGamePlay* _settingsGamePlay = nullptr;
    _TypeTabButtonShop _typeTabCurrentShop = _TypeTabButtonShop::Ball;
    int _numTypeTab = kNumPage - 1;
    bool _isCreatePopup = false;
    platform::TweenHandle _slidePage;
};
