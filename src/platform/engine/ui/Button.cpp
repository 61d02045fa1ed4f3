/*
 * Runs a button's click handlers and switches its pressed look. SetHeld drives the look through
 * ShowLook, while Press runs the handlers; neither calls the other, so a click needs no hold
 * first.
 */
#include "platform/engine/ui/Button.h"

#include "platform/core/Guard.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

void Button::AddOnClick(std::function<void()> handler, const Object* owner) {
    if (!handler) return;
    // The separate flag is needed because a default id reads as dead, which would drop handlers
    // added without an owner.
    handlers_.push_back({std::move(handler), owner ? owner->id() : ObjectId{}, owner != nullptr});
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    std::erase_if(handlers_, [](const Handler& h) { return h.owned && !ObjectRegistry::IsAlive(h.owner); });
    // A copy: a handler may add or clear handlers, or press again.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers) {
        // Checked again because an earlier handler in this loop may have destroyed this owner.
        if (h.owned && !ObjectRegistry::IsAlive(h.owner)) continue;
        RunGuarded("Button click", [&h] { h.run(); });
    }
    return true;
}

Image* Button::targetImage() const {
    if (Image* image = targetImage_.get()) return image;
    return GetComponent<Image>();
}

void Button::set_targetImage(Image* image) { targetImage_ = image; }

void Button::SetPressedSprite(std::string normal, std::string pressed) {
    normalSprite_ = std::move(normal);
    pressedSprite_ = std::move(pressed);
}

void Button::SetHeld(bool held) {
    if (held && !IsInteractable()) held = false;
    // Repeated calls with the same state stop here and leave the image untouched.
    if (held == held_) return;
    held_ = held;
    ShowLook(held);
}

void Button::ShowLook(bool pressed) {
    Image* image = targetImage();
    if (!image) return;
    const bool swap = pressed && !pressedSprite_.empty() && image->sprite() == normalSprite_;
    // On release pressed is false, so swap is false too and both the override and the tint are
    // reset.
    image->set_overrideSprite(swap ? pressedSprite_ : std::string());
    image->set_stateTint(pressed && !swap ? kPressedTint : Color::White());
}

}  // namespace platform
