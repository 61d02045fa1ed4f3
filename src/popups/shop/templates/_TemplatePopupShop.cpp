/*
 * Builds the shop popup as a tree of objects and wires it to its component. Pointers to the pieces
 * are gathered in one TemplateParts while the panel is filled: coin bar and close button, tabs and
 * markers, pages, then the bar of buttons. The component is added early but set up near the end,
 * when the parts are complete and can be moved into it; the slide, the buttons and the gift panel
 * are attached after that. The lists on the pages are not built here, only their templates are
 * looked up.
 */
#include "popups/shop/templates/_TemplatePopupShop.h"

#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/sdk/AdOverlayState.h"
#include "popups/_PrefabsPopup.h"
#include "popups/shop/_PopupShop.h"
#include "popups/shop/_ScrollRectSlide.h"
#include "popups/shop/templates/_ShopTemplates.h"
#include "popups/shop/templates/_TemplateGiftInShop.h"
#include "popups/templates/_PopupSprites.h"
#include "popups/templates/_PopupTemplateKit.h"

namespace {
using Kit = _PopupTemplateKit;
using platform::Vec2;

constexpr const char* kPanel = "Art/Shop/Panel.png";
constexpr const char* kTabOn = "Art/Shop/TabOn.png";
constexpr const char* kTabOff = "Art/Shop/TabOff.png";
constexpr const char* kPageOn = "Art/Shop/PageOn.png";
constexpr const char* kPageOff = "Art/Shop/PageOff.png";
constexpr const char* kCoinBar = "Art/Shop/CoinBar.png";
constexpr Vec2 kTabSize{300, 110};
constexpr Vec2 kBarButtonSize{440, 150};
// Heights of the rows' centres from the middle of the content, up being positive. They must fit
// around the page view, which BuildPages centres on -70 with a height of 1060, so from -600 to
// 460: the markers end at 505 - 16 = 489 above it, and the bar starts at -690 + 85 = -605 below
// it.
constexpr float kTopRowY = 815, kTabY = 590, kMarkerY = 505, kBarY = -690;
// Indexed by page number and, in BuildPages, by the numeric value of the kind, so this order must
// match the enum's and the kinds' values must stay 0 to 2.
constexpr const char* kTabNames[] = {_PopupShop::kNameBallTab, _PopupShop::kNameTubeTab, _PopupShop::kNameThemeTab};
constexpr _TypeTabButtonShop kPages[] = {_TypeTabButtonShop::Ball, _TypeTabButtonShop::Tube, _TypeTabButtonShop::Theme};

// Makes the rectangle fill exactly the part of its parent between the two anchors. It zeroes the
// size and position given earlier, so a size of the rectangle's own has to be set after this call.
void Stretch(platform::RectTransform& rect, Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1}) {
    rect.set_anchorMin(anchorMin);
    rect.set_anchorMax(anchorMax);
    rect.set_sizeDelta({0, 0});
    rect.set_anchoredPosition({0, 0});
}

// A tab: its image takes the tab sprites, its first child shows on the current tab, its second on the others.
platform::GameObject* BuildTab(platform::Scene& scene, platform::GameObject* parent, int page) {
    // The middle tab is centred: pages 0, 1 and 2 stand at -330, 0 and 330, which leaves 30 units
    // between tabs 300 wide.
    platform::Image* tab = Kit::AddImage(scene, parent, std::string("BtnTab") + kTabNames[page], {(page - 1) * 330.0f, kTabY},
                                         kTabSize, kTabOff);
    tab->gameObject().AddComponent<platform::Button>();
    Kit::AddLabel(scene, &tab->gameObject(), "Active", {0, 2}, kTabSize, kTabNames[page], 52, Kit::kTextLight);
    Kit::AddLabel(scene, &tab->gameObject(), "Inactive", {0, 2}, kTabSize, kTabNames[page], 46, {0.78f, 0.82f, 0.9f, 1});
    return &tab->gameObject();
}

// A button of the bar: its picture, a caption and a coin, in this order.
platform::Button* BuildBarButton(platform::Scene& scene, platform::GameObject* bar, const char* name, float x,
                                 const char* sprite, const char* icon, std::string caption) {
    // One base name gives both pictures: "ButtonRandom" becomes Art/Shop/ButtonRandom.png and
    // Art/Shop/ButtonRandomPressed.png.
    const std::string base = std::string("Art/Shop/") + sprite;
    platform::Button* button = Kit::AddButton(scene, bar, name, {x, 0}, kBarButtonSize, base + ".png", base + "Pressed.png");
    // Build finds these again with GetChild(0), (1) and (2) and expects an image, a label and an
    // image, so a further child belongs after the coin.
    Kit::AddImage(scene, &button->gameObject(), "Icon", {-150, 4}, {96, 96}, icon);
    Kit::AddLabel(scene, &button->gameObject(), "Text", {10, 4}, {200, 90}, std::move(caption), 60, Kit::kTextLight);
    Kit::AddImage(scene, &button->gameObject(), "Coin", {150, 4}, {72, 72}, _PopupSprites::kCoinIcon);
    return button;
}

// The strip of pages and, on each page, the vertical scroll view its list is made in.
void BuildPages(platform::Scene& scene, platform::GameObject* content, _PopupShop::TemplateParts& parts) {
    platform::RectTransform* view = Kit::AddRect(scene, content, "ScrollAll", {0, -70}, {0, 1060});
    // With anchors on the left and right edges the view takes its width from the content and the
    // size's 0 adds nothing; the vertical anchors coincide, so 1060 is the real height.
    view->set_anchorMin({0, 0.5f});
    view->set_anchorMax({1, 0.5f});
    view->gameObject().AddComponent<platform::RectMask>();
    auto* scrollAll = view->gameObject().AddComponent<platform::ScrollRect>();
    scrollAll->set_horizontal(false);  // pages change by the tabs and by swipes
    scrollAll->set_vertical(false);
    platform::RectTransform* strip = Kit::AddRect(scene, &view->gameObject(), "ScrollContentAll", {0, 0}, {0, 0});
    // Ties the strip to the view's left edge at full height. The width comes afterwards, since
    // Stretch would reset it to 0, and the left pivot makes x = 0 the position where the first
    // page is in view.
    Stretch(*strip, {0, 0}, {0, 1});
    strip->set_pivot({0, 0.5f});
    strip->set_sizeDelta({_PopupShop::kNumPage * 1080.0f, 0});
    scrollAll->set_content(strip);
    parts.scrollAll = scrollAll;
    parts.scrollContentAll = strip;
    for (_TypeTabButtonShop kind : kPages) {
        const size_t k = static_cast<size_t>(kind);
        platform::RectTransform* page = Kit::AddRect(scene, &strip->gameObject(), std::string("Page") + kTabNames[k], {}, {});
        // Each page takes a third of the strip: k = 1 spans 1/3 to 2/3, which is 1080 to 2160 on a
        // strip 3240 wide. A different number of pages needs another divisor here.
        Stretch(*page, {k / 3.0f, 0}, {(k + 1) / 3.0f, 1});
        page->gameObject().AddComponent<platform::RectMask>();
        page->gameObject().AddComponent<platform::Image>()->set_color({1, 1, 1, 0});  // takes the presses that drag it
        auto* scroll = page->gameObject().AddComponent<platform::ScrollRect>();
        scroll->set_horizontal(false);
        parts.scrollRects[k] = scroll;
        parts.parentContents[k] = &page->gameObject();
        // Looked up in the default Resources, so the page lists have to be registered there to be
        // found, whichever instance the popup itself was registered with.
        parts.prefabContents[k] = platform::Resources::Default().LoadTemplate(_ShopTemplates::PathContent(kind));
    }
}

}  // namespace

platform::GameObject* _TemplatePopupShop::Build(platform::Scene& scene, platform::GameObject* parent,
                                                const _DataTemplateShop& data, const _DataCostRandomGiftInShop& costs) {
    // The panel size given here does not last: the Stretch below zeroes it and lets the anchors
    // decide, from the top of the banner to the top of the screen.
    const Kit::Popup popup = Kit::BuildPopup(scene, parent, "PopupShop", {1080, 1920});
    platform::GameObject* content = popup.content;
    // Over the part of the screen above the ad banner.
    Stretch(*content->GetComponent<platform::RectTransform>(), {0, platform::AdOverlayState::kBannerHeightFraction});
    content->GetComponent<platform::Image>()->set_sprite(kPanel);
    auto* shop = popup.root->AddComponent<_PopupShop>();
    _PopupShop::TemplateParts parts;

    platform::Image* coinBar = Kit::AddImage(scene, content, "CoinBar", {-300, kTopRowY}, {320, 96}, kCoinBar);
    Kit::AddImage(scene, &coinBar->gameObject(), "Coin", {-110, 0}, {72, 72}, _PopupSprites::kCoinIcon);
    parts.textNumCoin = Kit::AddLabel(scene, &coinBar->gameObject(), "TextNumCoin", {35, 2}, {210, 80}, "0", 52, Kit::kTextLight);
    platform::Button* close = Kit::AddCloseButton(scene, content, {440, kTopRowY});
    parts.textNameTab = Kit::AddLabel(scene, content, "NameTab", {0, 720}, {700, 120}, _PopupShop::kNameBallTab, 84, Kit::kTextLight);

    for (int page = 0; page < _PopupShop::kNumPage; ++page) {
        parts.btnTabs[page] = BuildTab(scene, content, page);
        // Markers stand at -56, 0 and 56, 24 units apart edge to edge, and start with the off
        // picture, as the tabs do.
        parts.imagesTabBall[page] = Kit::AddImage(scene, content, "Marker", {(page - 1) * 56.0f, kMarkerY}, {32, 32}, kPageOff);
    }
    // Both pairs run off first, then on.
    parts.spritesStateButtonTab = {kTabOff, kTabOn};
    parts.spritesTabBall = {kPageOff, kPageOn};
    BuildPages(scene, content, parts);

    platform::RectTransform* bar = Kit::AddRect(scene, content, "BarButton", {0, kBarY}, {1080, 170});
    // The caption starts with the ball price, in step with the ball tab's name given to NameTab
    // above.
    platform::Button* random = BuildBarButton(scene, &bar->gameObject(), "BtnRandom", -250, "ButtonRandom", "Art/Shop/IconGift.png",
                                              std::to_string(costs.costBall));
    platform::Button* video = BuildBarButton(scene, &bar->gameObject(), "BtnVideo", 250, "ButtonVideo", "Art/Shop/IconVideo.png",
                                             platform::Cat('+', costs.valuePlusCoinWatchVideo));
    // Shares the video button's x and stands above it: its lower edge is at 125 - 36 = 89, the
    // button's top at 75. It starts hidden.
    platform::Image* countdown = Kit::AddImage(scene, &bar->gameObject(), "TimeCountDown", {250, 125}, {240, 72}, kCoinBar);
    Kit::AddLabel(scene, &countdown->gameObject(), "TextTime", {0, 2}, {220, 64}, "00:00", 44, Kit::kTextLight);
    countdown->gameObject().SetActive(false);
    parts.barButton = &bar->gameObject();
    parts.buttonRandom = &random->gameObject();
    parts.textCostRandom = random->gameObject().GetChild(1)->GetComponent<platform::Label>();
    parts.btnVideo = video;
    parts.iconVideo = video->gameObject().GetChild(0)->GetComponent<platform::Image>();
    parts.textPlusCoinVideo = video->gameObject().GetChild(1)->GetComponent<platform::Label>();
    parts.iconCoin = video->gameObject().GetChild(2)->GetComponent<platform::Image>();
    parts.timeCountDown = &countdown->gameObject();

    // Collected before parts is moved into the shop below, after which it should not be read.
    std::array<platform::Button*, _PopupShop::kNumPage> tabButtons{};
    for (int page = 0; page < _PopupShop::kNumPage; ++page) tabButtons[page] = parts.btnTabs[page]->GetComponent<platform::Button>();
    shop->SetDesignerData(_TypePopup::Shop, false, &content->transform());
    shop->SetTemplateParts(std::move(parts), costs);
    popup.root->AddComponent<_ScrollRectSlide>()->SetDesignerData(shop, data.limitSlideX, data.limitSlideY);
    shop->SetButtons(*close, tabButtons, *video);
    // Comes after Content has been added to the root, so that the gift panel lies over the whole
    // shop.
    _TemplateGiftInShop::Build(scene, popup.root, *shop, *random);
    return popup.root;
}
