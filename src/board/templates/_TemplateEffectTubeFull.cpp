/*
 * Registers a template that makes the tube-full effect on demand. Register reads the designer data
 * once, and each later instance is built from that same record by Build, which copies it into a
 * particle system with looping off.
 */
#include "board/templates/_TemplateEffectTubeFull.h"

#include "platform/engine/2d/ParticleSystem.h"

platform::GameObject* _TemplateEffectTubeFull::Build(platform::Scene& scene, platform::GameObject* parent,
                                                     const _DataTemplateEffectTubeFull& data) {
    platform::GameObject* effect = scene.CreateObject("EffectTubeFull", parent);
    auto* particles = effect->AddComponent<platform::ParticleSystem>();
    particles->set_spriteName(data.spriteEffect);
    particles->set_duration(data.duration);
    particles->set_loop(false);
    particles->set_burstCount(data.burstCount);
    particles->set_startLifetime(data.startLifetime);
    particles->set_startSpeed(data.startSpeed);
    particles->set_startSize(data.startSize);
    particles->set_sortingOrder(data.sortingOrder);
    return effect;
}

void _TemplateEffectTubeFull::Register(platform::Resources& resources) {
    // Asked before the file is read, so a repeated call neither reads nor logs again.
    if (resources.LoadTemplate(kPath)) return;
    const _DataTemplateEffectTubeFull data = _DataTemplateEffectTubeFull::Load(_DataTemplateEffectTubeFull::AssetPath());
    // The lambda keeps its own copy of data, because the local is gone by the time an instance is
    // built.
    resources.RegisterTemplate(kPath, [data](platform::Scene& scene, platform::GameObject* parent) {
        return Build(scene, parent, data);
    });
}
