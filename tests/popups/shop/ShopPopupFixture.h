/*
 * Opens the shop through the popup registry and works it by screen position. SetUp lets the level
 * build first, then Open sets shop, which Part, Page and the helpers built on them dereference, so
 * they may be used only after Open has succeeded.
 */
#pragma once
#include <cstdlib>
#include <string>

#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_PopupInGame.h"
#include "popups/shop/ShopListFixture.h"
#include "popups/shop/_PopupShop.h"

// The shop opened from the registry over the first shipped level, in a 540 x 960 screen, and
// taps on its parts where a player sees them.
class ShopPopupFixture : public ShopListFixture {
protected:
    void SetUp() override {
        ShopListFixture::SetUp();
        Open();
    }

    void Open() {
        board.container().Resolve<_PopupInGame>().ShowPopupInGame(_TypePopup::Shop);
        board.harness.StepSeconds(0.5);  // opened, and its strip settled
        shop = board.scene().FindObjectOfType<_PopupShop>();
        ASSERT_TRUE(shop);
    }
    void Close() {
        Tap("BtnClose");
        board.harness.StepSeconds(0.5);
    }

    // Throws instead of returning null, so a misspelt name ends the test with that name in the
    // message.
    platform::GameObject& Part(const std::string& name) {
        platform::GameObject* found = Find(shop->gameObject(), name);
        if (!found) throw std::logic_error("the shop has no part " + name);
        return *found;
    }
    // Searches depth first, beginning with the object itself, so among duplicate names the first
    // in child order wins.
    static platform::GameObject* Find(platform::GameObject& under, const std::string& name) {
        if (under.name() == name) return &under;
        for (const auto& child : under.children())
            if (platform::GameObject* found = Find(*child, name)) return found;
        return nullptr;
    }
    platform::Vec2 Centre(platform::GameObject& object) {
        const platform::Rect r = object.GetComponent<platform::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Hides the Tap of ShopListFixture, which presses a Button directly; a test built on this
    // fixture must qualify that one to call it.
    void Tap(const std::string& name) { board.harness.TapScreen(Centre(Part(name))); }
    std::string Text(const std::string& name) { return Part(name).GetComponent<platform::Label>()->text(); }
    platform::GameObject& Page(_TypeTabButtonShop page) { return *shop->GetContentView(page); }
    platform::ScrollRect& PageScroll(_TypeTabButtonShop page) {
        return *Page(page).parent()->GetComponent<platform::ScrollRect>();
    }
    float StripPosition() { return Part("ScrollAll").GetComponent<platform::ScrollRect>()->horizontalNormalizedPosition(); }

    platform::RgbaImage Shoot(const char* name) {
        renderer.Render(board.scene());
        // The variable holds the directory for a PNG copy; when it is unset, the image is just
        // returned.
        if (const char* keep = std::getenv("HUETUBES_KEEP_SHOTS")) renderer.SavePng(std::string(keep) + "/" + name + ".png");
        return renderer.Capture();
    }

    platform::OffscreenRenderer renderer{540, 960};
    _PopupShop* shop = nullptr;
};
