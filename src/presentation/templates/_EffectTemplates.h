#pragma once
#include "presentation/templates/_DataEffectCoinTemplate.h"
#include "presentation/templates/_DataEffectTubeFull.h"

namespace platform {
class GameObject;
class Resources;
class Scene;
}  // namespace platform

// The effect templates: the tube-full sparkle burst (a particle effect, stopped until played)
// and one flying coin (a UI image that takes no taps), registered under their resource paths
// with their numbers from designer data.
class _EffectTemplates {
public:
    static constexpr const char* kPathEffectTubeFull = "Effects/EffectTubeFull";
    static constexpr const char* kPathEffectCoin = "Effects/EffectCoin";

    static void Register(platform::Resources& resources);

    static platform::GameObject* BuildEffectTubeFull(platform::Scene& scene, platform::GameObject* parent,
                                                     const _DataEffectTubeFull& data);
    static platform::GameObject* BuildEffectCoin(platform::Scene& scene, platform::GameObject* parent,
                                                 const _DataEffectCoinTemplate& data);
};
