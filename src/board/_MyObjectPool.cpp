#include "board/_MyObjectPool.h"

#include "platform/engine/Engine.h"
#include "startup/_GameInstaller.h"

_MyObjectPool* _MyObjectPool::Instance() {
    if (!_instance) _instance = platform::Engine::Current().scene().FindObjectOfType<_MyObjectPool>();
    return _instance.get();
}

platform::GameObject* _MyObjectPool::SpawnerPoolAutoInject(const platform::Template& pool,
                                                           ListObject& clone,
                                                           platform::GameObject* mytrfPool) {
    for (const auto& handle : clone) {
        platform::GameObject* object = handle.get();
        if (object && !object->activeInHierarchy()) {
            object->SetActive(true);
            object->SetParent(mytrfPool, true);
            return object;
        }
    }
    platform::GameObject* made = _GameInstaller::actionInstantiatePrefabInParent(pool, mytrfPool);
    if (made) {
        clone.emplace_back(made);
        made->SetActive(true);
    }
    return made;
}
