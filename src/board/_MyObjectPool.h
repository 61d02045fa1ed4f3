#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"

// Hands out scene objects from lists that its callers own: a hidden object of the list is
// shown again, otherwise a new one is made and appended. Only the injecting spawner that level
// building uses is here; the other spawners come with the board's own pool.
class _MyObjectPool : public platform::Component {
public:
    using ListObject = std::vector<platform::Handle<platform::GameObject>>;

    // The scene's pool, found again when the one held was destroyed.
    static _MyObjectPool* Instance();

    platform::GameObject* SpawnerPoolAutoInject(const platform::Template& pool,
                                                ListObject& clone, platform::GameObject* mytrfPool);

private:
    static inline platform::Handle<_MyObjectPool> _instance;
};
