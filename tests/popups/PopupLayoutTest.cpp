#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/_UiInGamePlay.h"
#include "platform/backend/FontLocator.h"
#include "platform/backend/TextPainter.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/sdk/AdOverlayState.h"
#include "popups/LaunchedGame.h"
#include "popups/PopupCompleteLevelFixture.h"
#include "popups/_PopupInGame.h"
#include "popups/_PopupOpenGiftNoti.h"
#include "popups/templates/_PopupSprites.h"
#include "services/UpdateMessageController.h"
#include "services/templates/_TemplateUpdateMessage.h"
#include "startup/_Splash.h"

// Every popup and the heads-up display, laid out at the 1080 x 1920 reference resolution (one
// canvas unit a pixel) in the states a player sees, with the longest texts they show: every label's
// text, wrapped, fits its rectangle; every button and picture of a popup lies inside its panel's
// face (inside its rim), every panel above the ad banner, and a panel's title in its header band.
namespace {

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;

constexpr float kSlack = 1;  // pixels of rounding
constexpr double kOpened = 0.8;  // seconds: past every opening animation

// The screen at the reference resolution for the life of one scene.
struct ReferenceScreen {
    ReferenceScreen() { platform::Screen::SetSize(1080, 1920); }
    ~ReferenceScreen() { platform::Screen::SetSize(540, 960); }
};

std::string Describe(Rect r) {
    std::ostringstream out;
    out << r.width << " x " << r.height << " at (" << r.x << ", " << r.y << ")";
    return out.str();
}

bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

class LayoutCheck {
public:
    // The faults of the labels under root (texts against their rectangles).
    void Labels(GameObject& root, const std::string& where) {
        for (platform::Label* label : root.GetComponentsInChildren<platform::Label>()) {
            if (!label->enabled() || !label->gameObject().activeInHierarchy() || label->plainText().empty()) continue;
            const Rect rect = label->GetComponent<RectTransform>()->rect();
            const platform::Vec2 block = platform::TextLayout::BlockSize(
                platform::TextLayout::Lines(*label, rect.width, 1, [this](const std::string& text, float size) {
                    return font_.Measure(text, size);
                }));
            if (block.x > rect.width + kSlack || block.y > rect.height + kSlack)
                Fault(where, label->gameObject(), "text \"" + label->plainText() + "\" takes " +
                                                      std::to_string(block.x) + " x " + std::to_string(block.y) +
                                                      " in a rectangle of " + Describe(rect));
        }
    }

    // The faults of a popup: its labels, then its buttons and pictures against its panel.
    void Popup(GameObject& panel, const std::string& where, const std::vector<std::string>& overPanel = {}) {
        Labels(panel, where);
        const Rect face = Face(panel);
        const float bannerTop = platform::Screen::height() * (1 - platform::AdOverlayState::kBannerHeightFraction);
        const Rect panelRect = panel.GetComponent<RectTransform>()->ScreenRect();
        if (panelRect.y + panelRect.height > bannerTop + kSlack)
            Fault(where, panel, "reaches down to " + std::to_string(panelRect.y + panelRect.height) +
                                    ", under the banner from " + std::to_string(bannerTop));
        for (RectTransform* rect : panel.GetComponentsInChildren<RectTransform>()) {
            GameObject& part = rect->gameObject();
            if (&part == &panel || !IsSeen(part) || !IsButtonOrPicture(part) || IsScrolled(part, panel)) continue;
            if (std::find(overPanel.begin(), overPanel.end(), part.name()) != overPanel.end()) continue;
            if (!Inside(rect->ScreenRect(), face))
                Fault(where, part, Describe(rect->ScreenRect()) + " is not inside the panel's face " + Describe(face));
        }
        if (GameObject* title = FindNamed(panel, "TxtTitle"); title && title->activeInHierarchy() && HasBand(panel)) {
            const Rect band = Band(panel);
            if (!Inside(title->GetComponent<RectTransform>()->ScreenRect(), band))
                Fault(where, *title, Describe(title->GetComponent<RectTransform>()->ScreenRect()) +
                                         " is not inside the header band " + Describe(band));
        }
    }

    // The heads-up display: its labels, and its buttons and pictures on the screen.
    void Hud(GameObject& root) {
        Labels(root, "heads-up display");
        const Rect screen{0, 0, static_cast<float>(platform::Screen::width()),
                          static_cast<float>(platform::Screen::height())};
        for (RectTransform* rect : root.GetComponentsInChildren<RectTransform>())
            if (&rect->gameObject() != &root && rect->gameObject().activeInHierarchy() &&
                IsButtonOrPicture(rect->gameObject()) && !Inside(rect->ScreenRect(), screen))
                Fault("heads-up display", rect->gameObject(), Describe(rect->ScreenRect()) + " is off the screen");
    }

    std::vector<std::string> faults;

private:
    static bool IsButtonOrPicture(const GameObject& part) {
        if (part.GetComponent<platform::Button>()) return true;
        const auto* image = part.GetComponent<platform::Image>();
        return image && image->enabled() && !image->sprite().empty() && image->color().a > 0;
    }
    // Active and at least partly on the screen (parts wait off the screen to slide in).
    static bool IsSeen(const GameObject& part) {
        if (!part.activeInHierarchy()) return false;
        const Rect r = part.GetComponent<RectTransform>()->ScreenRect();
        return r.x + r.width > 0 && r.x < platform::Screen::width() && r.y + r.height > 0 &&
               r.y < platform::Screen::height();
    }
    // Under a masked scroll area: what scrolls out of it is cut off, not outside.
    static bool IsScrolled(const GameObject& part, const GameObject& panel) {
        for (const GameObject* up = part.parent(); up && up != &panel; up = up->parent())
            if (up->GetComponent<platform::RectMask>()) return true;
        return false;
    }
    static bool HasBand(const GameObject& panel) {
        const auto* image = panel.GetComponent<platform::Image>();
        return image && image->sprite() == _PopupSprites::kPanel;
    }
    // The panel's area inside its rim (the whole rectangle for a panel of other art).
    static Rect Face(const GameObject& panel) {
        const Rect r = panel.GetComponent<RectTransform>()->ScreenRect();
        if (!HasBand(panel)) return r;
        const float x = r.width * _PopupSprites::kPanelRim / _PopupSprites::kPanelWidth;
        const float y = r.height * _PopupSprites::kPanelRim / _PopupSprites::kPanelHeight;
        return {r.x + x, r.y + y, r.width - 2 * x, r.height - 2 * y};
    }
    static Rect Band(const GameObject& panel) {
        const Rect r = panel.GetComponent<RectTransform>()->ScreenRect();
        const float unit = r.height / _PopupSprites::kPanelHeight;
        return {r.x, r.y + _PopupSprites::kPanelBandTop * unit, r.width, _PopupSprites::kPanelBandHeight * unit};
    }
    void Fault(const std::string& where, const GameObject& part, const std::string& what) {
        faults.push_back(where + ", " + part.name() + ": " + what);
    }

    platform::TextPainter font_{nullptr, platform::FontLocator::Find()};
};

std::string Listed(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    return all;
}

GameObject& Panel(GameObject& popup) {
    GameObject* content = popup.FindChild("Content");
    return content ? *content : popup;
}

constexpr double kD = 0.3;  // the shipped popup time

// The glow behind the level-complete title spreads past the panel by design.
const std::vector<std::string> kGlow{"HaloRotate"};

}  // namespace

TEST(PopupLayoutTest, EveryPopupOfTheRegistryAndTheHeadsUpDisplayFitTheirTexts) {
    ReferenceScreen screen;
    LayoutCheck check;
    {
        BoardScene board(4);
        board.harness.StepFrames(3);
        check.Hud(board.container().Resolve<_UiInGamePlay>().gameObject());
        _PopupInGame& registry = board.container().Resolve<_PopupInGame>();
        const struct {
            _TypePopup type;
            const char* name;
        } kinds[] = {{_TypePopup::Settings, "settings"}, {_TypePopup::Rate, "rating"},
                     {_TypePopup::ThanksRate, "thanks"}, {_TypePopup::Shop, "shop"},
                     {_TypePopup::Internet, "no connection"}, {_TypePopup::ChooseLevel, "level select"}};
        for (const auto& kind : kinds) {
            GameObject* popup = registry.GetShowPopupInGame(kind.type);
            ASSERT_NE(popup, nullptr) << kind.name;
            board.harness.StepSeconds(kOpened);
            check.Popup(Panel(*popup), kind.name);
            popup->SetActive(false);
        }

        // The longest update message the remote setting can bring fits in its panel.
        GameObject* parent = &registry.gameObject();
        GameObject* message = board.container().InstantiatePrefab(
            *platform::Resources::Default().LoadTemplate(_TemplateUpdateMessage::kPath), parent);
        UpdateMessageData data;
        data.textTitle = "NEW VERSION";
        data.textMessage = "A new version of the game is ready, with new levels, new themes and a smoother "
                           "board. Update now to play it!";
        message->GetComponent<UpdateMessageController>()->UpdateData(data);
        board.harness.StepSeconds(kOpened);
        check.Popup(Panel(*message), "update message");
    }
    EXPECT_TRUE(check.faults.empty()) << Listed(check.faults);
}

TEST(PopupLayoutTest, TheLevelCompletePopupFitsWithAndWithoutItsGift) {
    ReferenceScreen screen;
    LayoutCheck check;
    {
        CompleteLevelPlay play(4);
        play.WinAndOpen();
        play.scene.harness.StepSeconds(kD + 1.6);  // count-up, next level, the parts in
        check.Popup(Panel(play.popup()->gameObject()), "level complete", kGlow);
    }
    {
        CompleteLevelPlay play(4);
        play.data().set_processingBox(95, 0.95f);
        play.WinAndOpen();
        play.scene.harness.StepSeconds(kD + 1.2 + 1.85 + 1.5);  // the box, the gift and the buttons in
        check.Popup(Panel(play.popup()->gameObject()), "level complete with a ball gift", kGlow);
    }
    EXPECT_TRUE(check.faults.empty()) << Listed(check.faults);
}

// The notification gift of each kind, and the owned theme's long text.
TEST(PopupLayoutTest, TheNotificationGiftFitsForEachKind) {
    const struct {
        const char* name;
        const char* intent;
    } gifts[] = {
        {"ball theme", R"({"indexTypeGift": 0, "valueGift": 3})"},
        {"tube theme", R"({"indexTypeGift": 1, "valueGift": 2})"},
        {"background", R"({"indexTypeGift": 2, "valueGift": 3})"},
        {"coins", R"({"indexTypeGift": 3, "valueGift": 2147483647})"},
        {"owned theme", R"({"indexTypeGift": 0, "valueGift": 0, "numCoinInstead": 1000000})"},
    };
    ReferenceScreen screen;
    LayoutCheck check;
    for (const auto& gift : gifts) {
        LaunchedGame launched(gift.intent);
        GameScene& game = *launched.game;
        GameObject* popup = game.container().Resolve<_PopupInGame>().FindPopup(_TypePopup::OpenGiftNoti);
        ASSERT_NE(popup, nullptr) << gift.name;
        check.Popup(Panel(*popup), std::string("notification gift, ") + gift.name);
    }
    EXPECT_TRUE(check.faults.empty()) << Listed(check.faults);
}
