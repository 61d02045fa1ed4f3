/*
 * Hands each tube-full effect to the object pool together with this component's own list, which
 * Start empties and the pool uses to track the spawned effects.
 */
#include "board/_EffectTube.h"

#include "platform/core/Log.h"

void _EffectTube::Start() { _listEffectTubeFull = {}; }

void _EffectTube::PlayEffectTubeFull(platform::Vec2 posHeadTube) {
    if (!_myObjectPool || !_prefabEffectTubeFull) {
        platform::Log::Error("tube-full effect: the effect tube has no pool or no effect template; nothing is shown");
        return;
    }
    _myObjectPool->SpawnerPoolParticle(*_prefabEffectTubeFull, _listEffectTubeFull, posHeadTube, &gameObject(),
                                       kScaleEffect);
}
