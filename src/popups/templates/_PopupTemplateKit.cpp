/*
 * Turns the shared popup art into ready pieces of interface. The Add functions build on one
 * another: AddRect makes the object, AddImage and AddLabel put a graphic on it, AddButton makes an
 * image clickable, and the text and close buttons are AddButton with fixed art. BuildPopup gives
 * the root and the panel that other pieces are placed in; title and close positions are computed
 * from that panel's size, so callers must pass the same size to each.
 */
#include "popups/templates/_PopupTemplateKit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/AdOverlayState.h"
#include "popups/templates/_PopupSprites.h"

namespace {
constexpr float kButtonFontSize = 56;
constexpr float kCloseMargin = 8;  // between the close button and the rim

// The rim stretches with the art: 22 units on a panel 900 wide, 44 on one 1800 wide. Multiplying
// by the panel size first keeps the arithmetic in floating point; kPanelRim / kPanelWidth alone is
// an integer division that gives 0.
float RimX(platform::Vec2 panelSize) { return panelSize.x * _PopupSprites::kPanelRim / _PopupSprites::kPanelWidth; }
float RimY(platform::Vec2 panelSize) { return panelSize.y * _PopupSprites::kPanelRim / _PopupSprites::kPanelHeight; }
}  // namespace

_PopupTemplateKit::Popup _PopupTemplateKit::BuildPopup(platform::Scene& scene, platform::GameObject* parent,
                                                       const std::string& name, platform::Vec2 panelSize) {
    platform::GameObject* root = scene.CreateObject(name, parent);
    auto* rect = root->AddComponent<platform::RectTransform>();
    // With the anchors on opposite corners, a zero sizeDelta makes the root as large as its
    // parent.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    root->AddComponent<platform::Image>()->set_color(kDim);
    platform::Image* panel = AddImage(scene, root, "Content", {0, 0}, panelSize, _PopupSprites::kPanel);
    auto* panelRect = panel->GetComponent<platform::RectTransform>();
    // The banner takes the fraction b at the bottom, so the middle of the rest is b + (1 - b) / 2
    // = 0.5 + b / 2; a b of 0.1 would give 0.55.
    const float middle = 0.5f + platform::AdOverlayState::kBannerHeightFraction / 2;
    panelRect->set_anchorMin({0.5f, middle});
    panelRect->set_anchorMax({0.5f, middle});
    return {root, &panel->gameObject()};
}

platform::Label* _PopupTemplateKit::AddTitle(platform::Scene& scene, platform::GameObject* content,
                                             platform::Vec2 panelSize, std::string text, float fontSize) {
    // Scales the art's pixels to the panel's height. At 1100 the unit is 1 and the title's centre
    // is 550 - 22 - 70 = 458.
    const float unit = panelSize.y / _PopupSprites::kPanelHeight;
    const float bandHeight = _PopupSprites::kPanelBandHeight * unit;
    const float y = panelSize.y / 2 - _PopupSprites::kPanelBandTop * unit - bandHeight / 2;
    // Room for the close button is taken off both sides, which keeps the title centred: a 900 wide
    // panel leaves 900 - 2 * (22 + 120 + 16) = 584.
    const float width = panelSize.x - 2 * (RimX(panelSize) + _PopupSprites::kCloseSize + 2 * kCloseMargin);
    return AddLabel(scene, content, "TxtTitle", {0, y}, {width, bandHeight}, std::move(text), fontSize, kTextOnBand);
}

platform::Vec2 _PopupTemplateKit::ClosePosition(platform::Vec2 panelSize) {
    // From the inner edge of the rim to the button's centre, 60 + 8 = 68. On a 900 x 1100 panel
    // the button stands at (360, 460).
    const float half = _PopupSprites::kCloseSize / 2.0f + kCloseMargin;
    return {panelSize.x / 2 - RimX(panelSize) - half, panelSize.y / 2 - RimY(panelSize) - half};
}

// Anchors and pivot stay as the component creates them; callers that need others set them on the
// result.
platform::RectTransform* _PopupTemplateKit::AddRect(platform::Scene& scene, platform::GameObject* parent,
                                                    const std::string& name, platform::Vec2 pos, platform::Vec2 size) {
    auto* rect = scene.CreateObject(name, parent)->AddComponent<platform::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(pos);
    return rect;
}

platform::Image* _PopupTemplateKit::AddImage(platform::Scene& scene, platform::GameObject* parent,
                                             const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                                             std::string sprite) {
    auto* image = AddRect(scene, parent, name, pos, size)->gameObject().AddComponent<platform::Image>();
    image->set_sprite(std::move(sprite));
    return image;
}

platform::Label* _PopupTemplateKit::AddLabel(platform::Scene& scene, platform::GameObject* parent,
                                             const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                                             std::string text, float fontSize, platform::Color color) {
    auto* label = AddRect(scene, parent, name, pos, size)->gameObject().AddComponent<platform::Label>();
    label->set_fontSize(fontSize);
    label->set_color(color);
    label->set_alignment(platform::Label::Alignment::Center);
    label->set_text(std::move(text));
    return label;
}

platform::Button* _PopupTemplateKit::AddButton(platform::Scene& scene, platform::GameObject* parent,
                                               const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                                               std::string sprite, std::string spritePressed) {
    // The sprite is copied here, not moved, because SetPressedSprite may need it below.
    platform::Image* image = AddImage(scene, parent, name, pos, size, sprite);
    auto* button = image->gameObject().AddComponent<platform::Button>();
    if (!spritePressed.empty()) button->SetPressedSprite(std::move(sprite), std::move(spritePressed));
    return button;
}

platform::Button* _PopupTemplateKit::AddTextButton(platform::Scene& scene, platform::GameObject* parent,
                                                   const std::string& name, platform::Vec2 pos, std::string text,
                                                   float width) {
    const platform::Vec2 size{width, _PopupSprites::kButtonHeight};
    platform::Button* button =
        AddButton(scene, parent, name, pos, size, _PopupSprites::kButton, _PopupSprites::kButtonPressed);
    // The caption's box is as large as the button, so a smaller width also narrows the room for
    // the text.
    AddLabel(scene, &button->gameObject(), "Text", {0, 4}, size, std::move(text), kButtonFontSize, kTextDark);
    return button;
}

// Attaches no click handler; that is left to the caller.
platform::Button* _PopupTemplateKit::AddCloseButton(platform::Scene& scene, platform::GameObject* parent,
                                                    platform::Vec2 pos) {
    const platform::Vec2 size{_PopupSprites::kCloseSize, _PopupSprites::kCloseSize};
    return AddButton(scene, parent, "BtnClose", pos, size, _PopupSprites::kClose, _PopupSprites::kClosePressed);
}
