/*
 * Runs the shop's pages, prices, balance and buttons. SetTemplateParts, SetButtons and Inject
 * supply what Start needs to build the lists and button helpers; later openings reuse them. Tabs,
 * swipes and reopenings all go through ShowPage, which sets _typeTabCurrentShop, and the price,
 * the random gift and the list jumps then follow that field. Purchases and video rewards change
 * the balance first and then refresh the coin label and the random button, since both read the
 * stored amount.
 */
#include "popups/shop/_PopupShop.h"

#include <stdexcept>
#include <string>

#include "board/_UiInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_SettingsGamePlay.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/Engine.h"
#include "popups/shop/_ICreateContentable.h"
#include "popups/shop/_ThemeKindInShop.h"
#include "presentation/_CanvasInGame.h"
#include "services/_AdsManager.h"
#include "services/_FirebaseLogEvent.h"

namespace {
constexpr _TypeTabButtonShop kPages[] = {_TypeTabButtonShop::Ball, _TypeTabButtonShop::Tube, _TypeTabButtonShop::Theme};

// The enum values double as indexes into the per-page arrays, so Ball, Tube and Theme must stay 0,
// 1 and 2, in the order in which the parts are supplied.
size_t PageIndex(_TypeTabButtonShop page) { return static_cast<size_t>(page); }

// Theme leaves the switch for the last return, which also serves a value that is no page.
const char* TitleOf(_TypeTabButtonShop page) {
    switch (page) {
        case _TypeTabButtonShop::Ball: return _PopupShop::kNameBallTab;
        case _TypeTabButtonShop::Tube: return _PopupShop::kNameTubeTab;
        case _TypeTabButtonShop::Theme: break;
    }
    return _PopupShop::kNameThemeTab;
}

// Page k stands at k / 2 of the strip's horizontal scroll.
float StripPosition(_TypeTabButtonShop page) { return static_cast<float>(PageIndex(page)) / (_PopupShop::kNumPage - 1); }
}  // namespace

void _PopupShop::SetTemplateParts(TemplateParts parts, const _DataCostRandomGiftInShop& dataCostRandomGiftInShop) {
    _parts = std::move(parts);
    _dataCostRandomGiftInShop = dataCostRandomGiftInShop;
}

void _PopupShop::SetButtons(platform::Button& close, const std::array<platform::Button*, kNumPage>& tabs,
                            platform::Button& video) {
    AddOnClickWhileOpen(close, [this] { OnClickBtnClose(); });
    // A tab may be null and is then skipped, while close and video are references and must exist.
    if (tabs[0]) AddOnClickWhileOpen(*tabs[0], [this] { OnClickBtnTabBall(); });
    if (tabs[1]) AddOnClickWhileOpen(*tabs[1], [this] { OnClickBtnTabTube(); });
    if (tabs[2]) AddOnClickWhileOpen(*tabs[2], [this] { OnClickBtnTabTheme(); });
    AddOnClickWhileOpen(video, [this] { OnClickWatchVideoInShop(); });
}

void _PopupShop::Inject(platform::Container& container) {
    _BasePopup::Inject(container);
    _themeInGame = &container.Resolve<_ThemeInGame>();
    _canvasInGame = &container.Resolve<_CanvasInGame>();
    _adsManager = &container.Resolve<_AdsManager>();
    _settingsGamePlay = &container.Resolve<_SettingsGamePlay>();
}

// Once, after the first opening's enable: builds the pages, the tab looks and the buttons.
void _PopupShop::Start() {
    // From now on OnEnable resets the shop to the ball page by itself.
    _isCreatePopup = true;
    // The highest page index, 2, which is where ChangeTabContentWhenSlide stops.
    _numTypeTab = kNumPage - 1;
    // The strip is as wide as three canvases, so each page fills one: a canvas 1080 wide gives
    // 3240.
    if (platform::RectTransform* strip = _parts.scrollContentAll.get())
        strip->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, kNumPage * _canvasInGame->widthCanvas());
    if (platform::ScrollRect* scroll = _parts.scrollAll.get()) scroll->set_horizontalNormalizedPosition(0);
    _typeTabCurrentShop = _TypeTabButtonShop::Ball;
    if (platform::GameObject* bar = _parts.barButton.get()) bar->SetActive(true);
    SetPageMarkers();
    if (platform::Label* label = _parts.textPlusCoinVideo.get())
        label->set_text(platform::Cat('+', _dataCostRandomGiftInShop.valuePlusCoinWatchVideo));
    if (platform::Label* label = _parts.textCostRandom.get()) label->set_text(std::to_string(_dataCostRandomGiftInShop.costBall));
    if (platform::GameObject* button = _parts.buttonRandom.get()) _buttonRandomGift = std::make_unique<_ButtonRandomGift>(*button);
    // All five parts are dereferenced, so one missing part means no helper; its users test the
    // pointer for null.
    if (_parts.btnVideo && _parts.iconVideo && _parts.textPlusCoinVideo && _parts.iconCoin && _parts.timeCountDown)
        _btnVideoInShop = std::make_unique<_BtnVideoInShop>(*_parts.btnVideo, *_parts.iconVideo, *_parts.textPlusCoinVideo,
                                                            *_parts.iconCoin, *_parts.timeCountDown);
    // Has to follow the creation of _buttonRandomGift, because the call does nothing while that is
    // null.
    SetActiveButtonRandom();
    for (_TypeTabButtonShop page : kPages) {
        const size_t i = PageIndex(page);
        platform::GameObject* parent = _parts.parentContents[i].get();
        const platform::Template* prefab = _parts.prefabContents[i];
        platform::GameObject* content = parent && prefab ? platform::ObjectCreation::Instantiate(*prefab, parent) : nullptr;
        _contents[i] = content;
        // A page without a parent or prefab keeps an empty handle, and the other pages are still
        // built.
        if (!content) continue;
        if (auto* list = content->GetComponent<_ICreateContentable>()) list->CreateContent();
        if (platform::ScrollRect* scroll = _parts.scrollRects[i].get())
            scroll->set_content(content->GetComponent<platform::RectTransform>());
    }
    for (_TypeTabButtonShop page : kPages)
        if (platform::GameObject* tab = _parts.btnTabs[PageIndex(page)].get())
            _buttonTabs[PageIndex(page)] =
                std::make_unique<_ButtonTabInShop>(*tab, page, _parts.spritesStateButtonTab, _TypeTabButtonShop::Ball);
}

void _PopupShop::OnEnable() {
    _BasePopup::OnEnable();
    SetTextNumCoin();
    _firebaseLogEvent->set_posShowInter(_FirebaseLogEvent::PosShowInter::InShop);
    _firebaseLogEvent->LogEventAdVideoImpress(_FirebaseLogEvent::PosImpressVideo::Shop, _FirebaseLogEvent::TypeReward::Coin);
    // On the first opening Start has not run yet, so there are no tab looks or lists to update;
    // Start sets up the ball page itself.
    if (!_isCreatePopup) return;
    // Puts the strip on the ball page at once, so the slide started by ShowPage runs from 0 to 0
    // and the page left open last time is not seen moving away.
    if (platform::ScrollRect* scroll = _parts.scrollAll.get()) scroll->set_horizontalNormalizedPosition(0);
    OnClickBtnTabBall();
}

void _PopupShop::ShowPage(_TypeTabButtonShop page) {
    // A slide still running towards another page gives way to this one.
    _slidePage.Kill();
    if (platform::ScrollRect* strip = _parts.scrollAll.get()) {
        // The tween can outlive the scroll view, so its getter and setter check a handle instead
        // of holding a pointer.
        platform::Handle<platform::ScrollRect> handle(strip);
        _slidePage = platform::Engine::Current().tweens().To(
            *strip, [handle] { return handle ? handle->horizontalNormalizedPosition() : 0.0f; },
            [handle](float value) {
                if (handle) handle->set_horizontalNormalizedPosition(value);
            },
            StripPosition(page), kDurationSlidePage);
    }
    // A vertical position of 1 is the top, so a page starts at its first row even when it is shown
    // again.
    if (platform::ScrollRect* list = _parts.scrollRects[PageIndex(page)].get()) list->set_verticalNormalizedPosition(1);
    // Must be set before the markers, the price and the random button are refreshed, as all three
    // read it.
    _typeTabCurrentShop = page;
    for (_TypeTabButtonShop tab : kPages)
        if (auto& look = _buttonTabs[PageIndex(tab)]) look->SetStateButton(tab == page);
    SetPageMarkers();
    if (platform::Label* title = _parts.textNameTab.get()) title->set_text(TitleOf(page));
    if (platform::Label* cost = _parts.textCostRandom.get()) cost->set_text(std::to_string(CostCurrentPage()));
    if (platform::GameObject* bar = _parts.barButton.get()) bar->SetActive(true);
    SetActiveButtonRandom();
}

void _PopupShop::SetPageMarkers() {
    // Sprite 1 marks the current page and sprite 0 the others: on the tube page the markers get 0,
    // 1, 0.
    for (size_t i = 0; i < kNumPage; ++i)
        if (platform::Image* marker = _parts.imagesTabBall[i].get())
            marker->set_sprite(_parts.spritesTabBall[i == PageIndex(_typeTabCurrentShop) ? 1 : 0]);
}

void _PopupShop::SetTextNumCoin() {
    if (platform::Label* label = _parts.textNumCoin.get()) label->set_text(std::to_string(_dataInGame->numCoin()));
}

void _PopupShop::SetActiveButtonRandom() {
    if (!_buttonRandomGift) return;
    _buttonRandomGift->SetStateButton(!_ThemeKindInShop::HasAll(_typeTabCurrentShop, *_themeInGame) &&
                                      IsNumCoinEnoughToRandom());
}

// A balance equal to the price is enough: 500 coins buy a gift that costs 500.
bool _PopupShop::IsNumCoinEnoughToRandom() const { return _dataInGame->numCoin() >= CostCurrentPage(); }

// The price comes from the current page and not from kind, so the caller must pass the kind of the
// page that is showing.
bool _PopupShop::DoActionSetNumCoinWhenClickRandom(_TypeGift kind, std::int32_t index) {
    const std::int32_t cost = CostCurrentPage();
    const bool ownsAll = _dataInGame->BuyTheme(kind, index, cost);
    _firebaseLogEvent->LogEventEconomySpend(_FirebaseLogEvent::PosSpendCoin::Shop, cost);
    SetTextNumCoin();
    // The purchase may have taken the last unowned theme or left too few coins for another, so the
    // button is judged again.
    SetActiveButtonRandom();
    return ownsAll;
}

// Acts on whichever page is current at the time of the call; a value computed for another page's
// list would move the wrong one.
void _PopupShop::FixPosScrollRect(float value) {
    if (platform::ScrollRect* list = _parts.scrollRects[PageIndex(_typeTabCurrentShop)].get())
        list->set_verticalNormalizedPosition(value);
}

platform::GameObject* _PopupShop::GetContentView(_TypeTabButtonShop type) const {
    // Real pages share one return, and a value cast from outside the enum drops through to the
    // throw.
    switch (type) {
        case _TypeTabButtonShop::Ball:
        case _TypeTabButtonShop::Tube:
        case _TypeTabButtonShop::Theme: return _contents[PageIndex(type)].get();
    }
    throw std::runtime_error("state hasn't content");
}

void _PopupShop::UpdateTimeCountDown() {
    // The helper is null until Start has run, or when a video part is missing.
    if (_btnVideoInShop) _btnVideoInShop->UpdateTimeCountDown(_settingsGamePlay->timeCountdownVideoInShop());
}

void _PopupShop::ChangeTabContentWhenSlide(bool isRight) {
    // The index is held within 0 and _numTypeTab: a swipe to the next page from 2 stays on 2, and
    // ShowPage then returns that list to its top.
    int page = static_cast<int>(_typeTabCurrentShop);
    if (!isRight && page > 0) --page;
    if (isRight && page < _numTypeTab) ++page;
    ShowPage(static_cast<_TypeTabButtonShop>(page));
}

void _PopupShop::OnClickWatchVideoInShop() {
    using Log = _FirebaseLogEvent;
    // The impression callback captures the log service itself, so it does not depend on this popup
    // still being there.
    _FirebaseLogEvent* firebaseLogEvent = _firebaseLogEvent;
    platform::Handle<_PopupShop> self(this);
    _adsManager->ShowVideo([firebaseLogEvent] { firebaseLogEvent->LogEventAdVideoShow(Log::PosImpressVideo::Shop, Log::TypeReward::Coin); },
                           nullptr,
                           [self] {
                               if (self) self->DoRewardWatchVideoInShop();
                           });
}

void _PopupShop::DoRewardWatchVideoInShop() {
    using Log = _FirebaseLogEvent;
    // The cooldown starts before the coins are added, and the button turns inactive with it.
    _settingsGamePlay->CountdownTimeInVideoShop();
    if (_btnVideoInShop) _btnVideoInShop->SetStateButton(false);
    const std::int32_t coins = _dataCostRandomGiftInShop.valuePlusCoinWatchVideo;
    // Comes before the two refreshes below, which read the new balance; a reward may be what makes
    // the gift affordable.
    _dataInGame->AddCoin(coins);
    SetTextNumCoin();
    SetActiveButtonRandom();
    _firebaseLogEvent->LogEventEconomyEarn(Log::PosEarnCoin::Shop, coins);
    _firebaseLogEvent->LogEventAdVideoReward(Log::PosImpressVideo::Shop, Log::TypeReward::Coin);
}

void _PopupShop::OnClickBtnClose() {
    // The callbacks may run after the popup is gone, so they go through a handle and then do
    // nothing.
    platform::Handle<_PopupShop> self(this);
    auto actionPlay = [self] {
        if (!self) return;
        self->DoScaleDown();
        self->_uiInGamePlay->RunCountTimeViewScreenGamePlay();
    };
    // The shop scales down inside the callbacks, not here, so it stays open until one of them
    // runs.
    _adsManager->ShowInter(
        [self] {
            if (!self) return;
            self->DoScaleDown();
            self->_firebaseLogEvent->LogEventAdInterShow(_FirebaseLogEvent::PosShowInter::InShop);
        },
        actionPlay);
}
