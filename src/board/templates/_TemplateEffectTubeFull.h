#pragma once
#include "board/templates/_DataTemplateEffectTubeFull.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

// The tube-full particle effect: one object with a particle system that bursts once and stops.
class _TemplateEffectTubeFull {
public:
    static constexpr const char* kPath = "Prefabs/EffectTubeFull";

    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent,
                                       const _DataTemplateEffectTubeFull& data);
    // Registers the template under kPath with the designer data read now; one already there is kept.
    static void Register(platform::Resources& resources);
};
