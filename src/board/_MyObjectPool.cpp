/*
 * Callers own the lists and this code searches them from the front for an entry that can be used
 * again, creating an object only when the search finds none. New entries go to the back of the
 * same list, so a list grows to the largest number of objects in use at once and does not shrink
 * here. The lists hold handles, and an entry whose handle is empty is passed over.
 */
#include "board/_MyObjectPool.h"

#include "platform/core/Log.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/Engine.h"

namespace {
// An object waiting to be destroyed counts as in use even when hidden, otherwise a spawn could
// hand out something about to disappear. The test is on the hierarchy, so an object under a hidden
// parent counts as free.
bool InUse(const platform::GameObject& object) { return object.IsDestroyPending() || object.activeInHierarchy(); }
}  // namespace

_MyObjectPool* _MyObjectPool::Instance() {
    // An empty result is not remembered as such: with no pool in the scene, each call searches
    // again.
    if (!_instance) _instance = platform::Engine::Current().scene().FindObjectOfType<_MyObjectPool>();
    return _instance.get();
}

// The scan walks the whole list whatever its length.
platform::GameObject* _MyObjectPool::FirstHidden(const ListObject& clone) {
    for (size_t i = 0; i < clone.size(); ++i)
        if (platform::GameObject* object = clone[i].get(); object && !InUse(*object)) return object;
    return nullptr;
}

platform::ParticleSystem* _MyObjectPool::FirstStopped(const ListParticle& clone) {
    for (size_t i = 0; i < clone.size(); ++i)
        if (platform::ParticleSystem* effect = clone[i].get();
            effect && effect->isStopped() && !effect->gameObject().IsDestroyPending())
            return effect;
    return nullptr;
}

platform::GameObject* _MyObjectPool::SpawnerPoolAutoInject(const platform::Template& pool, ListObject& clone,
                                                           platform::GameObject* mytrfPool) {
    if (platform::GameObject* hidden = FirstHidden(clone)) {
        // Only the shown state and the parent are reset here; whatever else the last user changed
        // on the object is still there.
        hidden->SetActive(true);
        hidden->SetParent(mytrfPool, true);
        return hidden;
    }
    platform::GameObject* made = CreatePoolAutoInject(pool, clone, mytrfPool);
    if (made) made->SetActive(true);
    return made;
}

platform::ParticleSystem* _MyObjectPool::SpawnerPoolParticle(const platform::Template& pool, ListParticle& clone,
                                                             platform::Vec2 pos, platform::GameObject* mytrfPool,
                                                             float deltaScale) {
    if (platform::ParticleSystem* stopped = FirstStopped(clone)) {
        stopped->Play();
        // A reused effect keeps its old parent as well as its scale: mytrfPool and deltaScale
        // matter only for a new one.
        stopped->transform().set_position(pos);
        return stopped;
    }
    platform::GameObject* made = CreatePool(pool, pos, mytrfPool);
    platform::ParticleSystem* effect = made ? made->GetComponent<platform::ParticleSystem>() : nullptr;
    if (!effect) return nullptr;
    clone.emplace_back(effect);
    effect->Play();
    made->transform().set_localScale({deltaScale, deltaScale, deltaScale});
    return effect;
}

platform::GameObject* _MyObjectPool::SpawnerPool(const platform::Template& pool, ListObject& clone,
                                                 platform::GameObject* mytrfPool) {
    if (platform::GameObject* hidden = FirstHidden(clone)) {
        hidden->SetParent(mytrfPool, true);
        hidden->SetActive(true);
        return hidden;
    }
    platform::GameObject* made = CreatePool(pool, mytrfPool);
    // A new object is not activated here, unlike in SpawnerPoolAutoInject, so it starts as the
    // template leaves it.
    if (made) clone.emplace_back(made);
    return made;
}

platform::GameObject* _MyObjectPool::CreatePoolAutoInject(const platform::Template& pool, ListObject& clone,
                                                          platform::GameObject* mytrfPool) {
    platform::GameObject* made = platform::ObjectCreation::Instantiate(pool, mytrfPool);
    if (made) clone.emplace_back(made);
    return made;
}

platform::GameObject* _MyObjectPool::CreatePool(const platform::Template& root, platform::GameObject* myParent) {
    return platform::Engine::Current().scene().Instantiate(root, myParent);
}

platform::GameObject* _MyObjectPool::CreatePool(const platform::Template& go, platform::Vec2 pos,
                                                platform::GameObject* parent) {
    platform::GameObject* made = CreatePool(go, parent);
    if (made) {
        // Placed after parenting, so the parent's own position does not shift the result.
        made->transform().set_position(pos);
        made->transform().set_rotationZ(0);
    }
    return made;
}
