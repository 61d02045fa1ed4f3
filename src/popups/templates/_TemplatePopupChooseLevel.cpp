/*
 * Builds the level picker and registers it as a template. Registration loads the sprites, which
 * the popups made from the template then share. Build lays out the panel and BuildPages fills a
 * masked viewport with two pages of level cells; the popup's component is then given the labels,
 * the pages, the snap and the loading panel. Clicks on cells go to the cell's own component,
 * clicks on the arrows and the close button to the popup's. The labels start empty, so their text
 * has to come from the components.
 */
#include "popups/templates/_TemplatePopupChooseLevel.h"

#include <array>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/ScrollSnap.h"
#include "popups/_ButtonMainSelectLevel.h"
#include "popups/_ContentMainTabLevel.h"
#include "popups/_PopupChooseLevel.h"
#include "popups/_PrefabsPopup.h"
#include "popups/_SpriteButtonSelectLevel.h"
#include "popups/templates/_PopupTemplateKit.h"

namespace {
using Kit = _PopupTemplateKit;

// Canvas units of the 1080 x 1920 reference.
constexpr platform::Vec2 kPanelSize{900, 1300};
constexpr platform::Vec2 kPageSize{800, 860};
constexpr float kPagesY = 10;
constexpr int kColumns = 4;
constexpr platform::Vec2 kCellSize{150, 150};
// Distances between centres, not gaps: cells 150 wide leave 40 across and 20 down. Four columns
// take 3 * 190 + 150 = 720 of the page's 800.
constexpr platform::Vec2 kCellSpacing{190, 170};
constexpr float kRowBottomY = -520;
constexpr float kSnapSeconds = 0.25f;

// The paged area: a masked viewport whose content holds the two page objects side by side.
std::array<_ContentMainTabLevel*, 2> BuildPages(platform::Scene& scene, platform::GameObject* panel,
                                                 platform::ScrollSnap*& snap, const _SpriteButtonSelectLevel& sprites) {
    platform::RectTransform* viewport = Kit::AddRect(scene, panel, "Scroll", {0, kPagesY}, kPageSize);
    viewport->gameObject().AddComponent<platform::RectMask>();
    auto* content = scene.CreateObject("Pages", &viewport->gameObject())->AddComponent<platform::RectTransform>();
    // Pinned by its top-left corner to the viewport's, the content is 1600 wide behind a window of
    // 800, so at rest the first page is the one in view.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({0, 1});
    content->set_pivot({0, 1});
    content->set_sizeDelta({2 * kPageSize.x, kPageSize.y});
    auto* scroll = viewport->gameObject().AddComponent<platform::ScrollRect>();
    scroll->set_content(content);
    // The player does not drag the pages: they turn only by the arrows, one snap at a time.
    scroll->set_horizontal(false);
    scroll->set_vertical(false);
    snap = viewport->gameObject().AddComponent<platform::ScrollSnap>();
    snap->set_wrap(true);
    snap->set_snapDuration(kSnapSeconds);

    std::array<_ContentMainTabLevel*, 2> pages{};
    for (int p = 0; p < 2; ++p) {
        // Measured from the content's centre: page 0 stands at -400 and page 1 at 400, so each
        // fills one half of the 1600.
        platform::GameObject* page =
            &Kit::AddRect(scene, &content->gameObject(), "Page", {(p - 0.5f) * kPageSize.x, 0}, kPageSize)->gameObject();
        std::array<_ButtonMainSelectLevel*, _ContentMainTabLevel::_NUM_BUTTON_IN_TAB> buttons{};
        for (int i = 0; i < _ContentMainTabLevel::_NUM_BUTTON_IN_TAB; ++i) {
            // Cells run left to right, then down; i / kColumns is an integer division that gives
            // the row. Cell 0 is at (-285, 340), cell 5 in column 1 of row 1 at (-95, 170). Row 2
            // has y = 0, so five rows stand evenly about the page's middle.
            const float x = (i % kColumns - (kColumns - 1) * 0.5f) * kCellSpacing.x;
            const float y = (2 - i / kColumns) * kCellSpacing.y;
            platform::Image* image = Kit::AddImage(scene, page, "ButtonSelectLevel", {x, y}, kCellSize, sprites.spriteButton[0]);
            platform::GameObject& cell = image->gameObject();
            platform::Label* number = Kit::AddLabel(scene, &cell, "TextNumLevel", {0, 4}, kCellSize, "", 60, Kit::kTextLight);
            auto* button = cell.AddComponent<_ButtonMainSelectLevel>();
            // Passes the address of the sprites, not a copy, so the caller's object must outlive
            // the cells.
            button->SetDesignerData(image, number, &sprites);
            // The pointer is captured by value, because the local variable is gone by the time a
            // click arrives.
            cell.AddComponent<platform::Button>()->AddOnClick([button] { button->OnClickBtnSelectLevel(); }, button);
            buttons[static_cast<size_t>(i)] = button;
        }
        pages[static_cast<size_t>(p)] = page->AddComponent<_ContentMainTabLevel>();
        pages[static_cast<size_t>(p)]->set_buttonSelectLevels(buttons);
    }
    return pages;
}
}  // namespace

// The sprite file is read on the first call; a static local is set up once, so a later call
// registers with the same sprites. The lambda needs no capture for them, and they still exist when
// a popup is built long after this function has returned.
void _TemplatePopupChooseLevel::Register(platform::Resources& resources) {
    // The sprites live as long as the templates that point at them.
    static const _SpriteButtonSelectLevel sprites = _SpriteButtonSelectLevel::Load(_SpriteButtonSelectLevel::AssetPath());
    resources.RegisterTemplate(_PrefabsPopup::Default().prefabPopupChooseLevel,
                               [](platform::Scene& scene, platform::GameObject* parent) {
                                   return Build(scene, parent, sprites);
                               });
}

platform::GameObject* _TemplatePopupChooseLevel::Build(platform::Scene& scene, platform::GameObject* parent,
                                                       const _SpriteButtonSelectLevel& sprites) {
    const Kit::Popup popup = Kit::BuildPopup(scene, parent, "PopupChooseLevel", kPanelSize);
    platform::GameObject* panel = popup.content;
    // Placed by hand in the header band, whose centre AddTitle would put at about 541 on a panel
    // 1300 high.
    platform::Label* textLevel = Kit::AddLabel(scene, panel, "TextLevelCurrent", {0, 540}, {700, 120}, "", 60);
    // BuildPages sets this through its reference parameter, so it has to run before SetSceneData.
    platform::ScrollSnap* snap = nullptr;
    const std::array<_ContentMainTabLevel*, 2> pages = BuildPages(scene, panel, snap, sprites);
    platform::Label* textPage = Kit::AddLabel(scene, panel, "TextPage", {0, kRowBottomY}, {300, 100}, "", 52);
    // The arrows have no pressed sprites: they darken while held.
    platform::Button* left = Kit::AddButton(scene, panel, "BtnLeftPage", {-300, kRowBottomY}, {112, 112},
                                            kSpriteArrowLeft, "");
    platform::Button* right = Kit::AddButton(scene, panel, "BtnRightPage", {300, kRowBottomY}, {112, 112},
                                             kSpriteArrowRight, "");
    // On this panel the position comes to (360, 556).
    platform::Button* close = Kit::AddCloseButton(scene, panel, Kit::ClosePosition(kPanelSize));
    // Over the whole panel while the picked level takes over; it takes the taps that land on it.
    platform::Image* loading = Kit::AddImage(scene, panel, "PanelLoading", {0, 0}, kPanelSize, "");
    // Added after the pages, arrows and close button, so it covers them; a child added to the
    // panel later would lie above it.
    loading->set_color(Kit::kDim);

    auto* chooseLevel = popup.root->AddComponent<_PopupChooseLevel>();
    chooseLevel->SetDesignerData(_TypePopup::ChooseLevel, false, &panel->transform());
    chooseLevel->SetSceneData(textLevel, textPage, snap, pages, &sprites, &loading->gameObject());
    // The three buttons stand below the root that holds chooseLevel, so the raw pointer they
    // capture belongs to the same popup.
    left->AddOnClick([chooseLevel] { chooseLevel->OnClickBtnLeftPage(); }, chooseLevel);
    right->AddOnClick([chooseLevel] { chooseLevel->OnClickBtnRightPage(); }, chooseLevel);
    close->AddOnClick([chooseLevel] { chooseLevel->OnClickBtnClose(); }, chooseLevel);
    return popup.root;
}
