#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"
#include "platform/engine/2d/ParticleSystem.h"

// Hands out scene objects from lists that its callers own: a spawn brings back the first free
// object of the list, and instantiates (and appends) a new one only when none is free. Free
// means hidden (not active in the hierarchy) for objects and stopped for particle effects;
// destroyed entries are never free. The pool keeps no state but its shared instance.
class _MyObjectPool : public platform::Component {
public:
    using ListObject = std::vector<platform::Handle<platform::GameObject>>;
    using ListParticle = std::vector<platform::Handle<platform::ParticleSystem>>;

    // The scene's pool, found again when the held one has been destroyed; none if the scene
    // has none.
    static _MyObjectPool* Instance();

    // Level building: a hidden object is shown and moved under mytrfPool keeping its world
    // position; a new one is instantiated with injection under mytrfPool.
    platform::GameObject* SpawnerPoolAutoInject(const platform::Template& pool, ListObject& clone,
                                                platform::GameObject* mytrfPool);
    // The tube-full effect: a stopped effect plays again at (pos, 0) with the scale it has; a new
    // one is instantiated there under mytrfPool, plays, and takes the uniform scale deltaScale.
    platform::ParticleSystem* SpawnerPoolParticle(const platform::Template& pool, ListParticle& clone,
                                                  platform::Vec2 pos, platform::GameObject* mytrfPool,
                                                  float deltaScale);
    // Authoring tools: a hidden object is moved under mytrfPool keeping its world position and
    // shown; a new one is instantiated under mytrfPool without injection.
    platform::GameObject* SpawnerPool(const platform::Template& pool, ListObject& clone,
                                      platform::GameObject* mytrfPool);

private:
    static platform::GameObject* FirstHidden(const ListObject& clone);
    static platform::ParticleSystem* FirstStopped(const ListParticle& clone);
    platform::GameObject* CreatePoolAutoInject(const platform::Template& pool, ListObject& clone,
                                               platform::GameObject* mytrfPool);
    platform::GameObject* CreatePool(const platform::Template& root, platform::GameObject* myParent);
    platform::GameObject* CreatePool(const platform::Template& go, platform::Vec2 pos, platform::GameObject* parent);

    static inline platform::Handle<_MyObjectPool> _instance;
};
