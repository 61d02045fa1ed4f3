#pragma once
#include "presentation/templates/_DataEffectCoinTemplate.h"

namespace platform {
class GameObject;
class Resources;
class Scene;
}  // namespace platform

// One flying coin of the coin effect: a UI image of the coin that takes no taps, registered
// under its resource path with its picture and size from designer data.
class _TemplateEffectCoin {
public:
    static constexpr const char* kPath = "Prefabs/EffectCoin";

    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent,
                                       const _DataEffectCoinTemplate& data);
    static void Register(platform::Resources& resources);
};
