#pragma once
#include <string>

#include "platform/core/Math.h"
#include "popups/templates/_PopupSprites.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Scene;
}  // namespace platform

// Builds the common parts of popup and heads-up display templates from the shared popup art.
// Positions and sizes are canvas units (1080 x 1920 reference); a position is the anchored position
// of the element's centre in its parent.
class _PopupTemplateKit {
public:
    static constexpr platform::Color kDim{0, 0, 0, 0.6f};
    static constexpr platform::Color kTextDark{0.29f, 0.18f, 0.1f, 1};
    static constexpr platform::Color kTextLight{1, 1, 1, 1};
    // Titles on the panel's header band: dark enough for 4.5:1 against the band.
    static constexpr platform::Color kTextOnBand{0.1f, 0.06f, 0.03f, 1};

    struct Popup {
        platform::GameObject* root;
        platform::GameObject* content;
    };
    // A full-screen root whose dimmed backdrop takes every tap outside the content (so none reaches
    // the board), and the content panel centred in the part of the screen above the ad banner. The
    // caller adds the popup's component to the root and hands it the content panel.
    static Popup BuildPopup(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                            platform::Vec2 panelSize);
    // The title of a panel of the shared art, centred in its header band, clear of the close button.
    static platform::Label* AddTitle(platform::Scene& scene, platform::GameObject* content, platform::Vec2 panelSize,
                                     std::string text, float fontSize);
    // Where the close button stands: the top-right corner inside the panel's rim.
    static platform::Vec2 ClosePosition(platform::Vec2 panelSize);
    // A rectangle centred at pos in its parent.
    static platform::RectTransform* AddRect(platform::Scene& scene, platform::GameObject* parent,
                                            const std::string& name, platform::Vec2 pos, platform::Vec2 size);
    static platform::Image* AddImage(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                     platform::Vec2 pos, platform::Vec2 size, std::string sprite);
    static platform::Label* AddLabel(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                     platform::Vec2 pos, platform::Vec2 size, std::string text, float fontSize,
                                     platform::Color color = kTextDark);
    // A button of the given sprites: the pressed one shows while it is held; a button without a
    // pressed sprite darkens instead.
    static platform::Button* AddButton(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                       platform::Vec2 pos, platform::Vec2 size, std::string sprite,
                                       std::string spritePressed);
    // The green button with a dark caption, as wide as the art unless told.
    static platform::Button* AddTextButton(platform::Scene& scene, platform::GameObject* parent,
                                           const std::string& name, platform::Vec2 pos, std::string text,
                                           float width = _PopupSprites::kButtonWidth);
    static platform::Button* AddCloseButton(platform::Scene& scene, platform::GameObject* parent, platform::Vec2 pos);
};
