/*
 * Gates a press on the button's state, then runs the click handlers from a snapshot of the list,
 * dropping those whose owner is gone.
 */
#include "platform/engine/ui/Button.h"

#include "platform/core/Guard.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

void Button::AddOnClick(std::function<void()> handler, const Object* owner) {
    if (!handler) return;
    // The owner's id is kept instead of its pointer, so it can be checked after the owner is
    // destroyed.
    handlers_.push_back({std::move(handler), owner ? owner->id() : ObjectId{}, owner != nullptr});
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    std::erase_if(handlers_, [](const Handler& h) { return h.owned && !ObjectRegistry::IsAlive(h.owner); });
    // A copy: a handler may add or clear handlers, or press again.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers) {
        // Checked again because an earlier handler in this same press may have destroyed the
        // owner.
        if (h.owned && !ObjectRegistry::IsAlive(h.owner)) continue;
        RunGuarded("Button click", [&h] { h.run(); });
    }
    return true;
}

}  // namespace platform
