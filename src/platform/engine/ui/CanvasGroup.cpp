/*
 * Works out what all enabled groups from an object up to its topmost ancestor mean for that
 * object. The three queries share one walk and start from the neutral value, 1 or true, so an
 * object without groups is unaffected. Results are computed afresh on each call.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
template <class Visit>
void ForEachEnabledGroup(const GameObject& object, Visit&& visit) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) visit(*g);
}
}  // namespace

// std::clamp would let NaN through, and it would then spread into every product in AlphaFor.
void CanvasGroup::set_alpha(float alpha) { alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::AlphaFor(const GameObject& object) {
    float alpha = 1;
    // A group at 0.5 inside another at 0.5 gives 0.25.
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject& object) {
    bool allowed = true;
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& object) {
    bool blocks = true;
    ForEachEnabledGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts(); });
    return blocks;
}

}  // namespace platform
