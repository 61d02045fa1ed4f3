#pragma once
#include "platform/engine/Component.h"

namespace platform {

// Settings for a whole UI subtree: an alpha that multiplies every graphic under it (fade tweens
// go through alpha()/set_alpha()), whether buttons under it can be pressed, and whether the
// subtree takes taps at all. Nested groups combine: alphas multiply, and any group that says no
// wins. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void set_alpha(float alpha);
    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // What the groups on an object and its ancestors add up to for that object.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
