/*
 * Tracks one press by hit-testing each move and the release against the button it began on.
 */
#include "platform/engine/ui/HeldButton.h"

#include "platform/engine/ui/UiInput.h"

namespace platform {

void HeldButton::Press(Button* button) {
    LetGo();
    button_ = button;
    if (button) button->SetHeld(true);
}

void HeldButton::MoveTo(const Scene& scene, Vec2 screenPoint) {
    if (Button* button = button_.get()) button->SetHeld(IsOver(scene, screenPoint));
}

void HeldButton::Release(const Scene& scene, Vec2 screenPoint) {
    // Decided before LetGo, which empties the handle that IsOver compares with.
    Button* button = IsOver(scene, screenPoint) ? button_.get() : nullptr;
    LetGo();
    if (button) button->Press();
}

void HeldButton::LetGo() {
    if (Button* button = button_.get()) button->SetHeld(false);
    button_.reset();
}

bool HeldButton::IsOver(const Scene& scene, Vec2 screenPoint) const {
    // Without the first test, a hit on no button would match an empty handle.
    return button_ && UiHitAt(scene, screenPoint).button == button_.get();
}

}  // namespace platform
