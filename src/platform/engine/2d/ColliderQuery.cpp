/*
 * Picks the collider under a world point in one pass over the scene's colliders. Candidates that
 * are off, going away or missed by the point are skipped, and each remaining one is ranked against
 * the best so far.
 */
#include "platform/engine/2d/ColliderQuery.h"

#include "platform/engine/2d/Collider2D.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

bool IsGoingAway(const Collider2D& collider) {
    if (collider.IsDestroyPending()) return true;
    // An ancestor's pending destroy counts too, because a parent owns its whole subtree.
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (o->IsDestroyPending()) return true;
    return false;
}

struct Rank {
    float z;
    int sortingOrder;
};

Rank RankOf(const Collider2D& collider) {
    const auto* renderer = collider.GetComponent<SpriteRenderer>();
    return {collider.transform().position().z, renderer ? renderer->sortingOrder() : 0};
}

// Later candidates come later in hierarchy order, so ties go to them.
bool IsAtLeastAsHigh(Rank candidate, Rank best) {
    if (candidate.z != best.z) return candidate.z < best.z;
    return candidate.sortingOrder >= best.sortingOrder;
}

}  // namespace

Collider2D* FindTopmostCollider(const Scene& scene, Vec2 worldPoint) {
    Collider2D* best = nullptr;
    Rank bestRank{};
    for (Collider2D* collider : scene.FindObjectsOfType<Collider2D>()) {
        if (!collider->isActiveAndEnabled() || IsGoingAway(*collider) || !collider->OverlapPoint(worldPoint))
            continue;
        const Rank rank = RankOf(*collider);
        // The null test must come first: bestRank starts at z 0, which would wrongly beat a first
        // hit at z 3.
        if (!best || IsAtLeastAsHigh(rank, bestRank)) {
            best = collider;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace platform
