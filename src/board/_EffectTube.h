#pragma once
#include "board/_MyObjectPool.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Template.h"

// Plays the tube-full particle effect through the object pool, reusing stopped effects; the
// effects live under this component's object for the life of the scene.
class _EffectTube : public platform::Component {
public:
    static constexpr float kScaleEffect = 1.3f;

    // Designer references: the scene's pool and the effect template (which must outlive this).
    void set_myObjectPool(_MyObjectPool* pool) { _myObjectPool = pool; }
    void set_prefabEffectTubeFull(const platform::Template* prefab) { _prefabEffectTubeFull = prefab; }

    void Start() override;

    void PlayEffectTubeFull(platform::Vec2 posHeadTube);

    const _MyObjectPool::ListParticle& listEffectTubeFull() const { return _listEffectTubeFull; }

private:
    platform::Handle<_MyObjectPool> _myObjectPool;
    const platform::Template* _prefabEffectTubeFull = nullptr;
    _MyObjectPool::ListParticle _listEffectTubeFull;
};
