/*
 * Registers two builders, one for the sparkle burst and one for the flying coin, each under its
 * own resource path. Register loads the designer data and hands it to the builders, which create
 * an object under the given parent and fill its components from that data.
 */
#include "presentation/templates/_EffectTemplates.h"

#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

void _EffectTemplates::Register(platform::Resources& resources) {
    // Both data files are read once, here; a later change to a file does not reach templates
    // already registered.
    const _DataEffectTubeFull tubeFull = _DataEffectTubeFull::Load(_DataEffectTubeFull::AssetPath());
    const _DataEffectCoinTemplate coin = _DataEffectCoinTemplate::Load(_DataEffectCoinTemplate::AssetPath());
    // The data is captured by value because the builder can be called after Register has returned
    // and its locals are gone.
    resources.RegisterTemplate(kPathEffectTubeFull, [tubeFull](platform::Scene& scene, platform::GameObject* parent) {
        return BuildEffectTubeFull(scene, parent, tubeFull);
    });
    resources.RegisterTemplate(kPathEffectCoin, [coin](platform::Scene& scene, platform::GameObject* parent) {
        return BuildEffectCoin(scene, parent, coin);
    });
}

// Only sets the effect up; starting the burst is left to whoever uses the returned object.
platform::GameObject* _EffectTemplates::BuildEffectTubeFull(platform::Scene& scene, platform::GameObject* parent,
                                                            const _DataEffectTubeFull& data) {
    platform::GameObject* effect = scene.CreateObject("EffectTubeFull", parent);
    auto* particles = effect->AddComponent<platform::ParticleSystem>();
    particles->set_spriteName(data.sprite);
    particles->set_duration(data.duration);
    particles->set_burstCount(data.burstCount);
    particles->set_startLifetime(data.startLifetime);
    particles->set_startSpeed(data.startSpeed);
    particles->set_startSize(data.startSize);
    particles->set_startColor(data.color());
    particles->set_sortingOrder(data.sortingOrder);
    return effect;
}

platform::GameObject* _EffectTemplates::BuildEffectCoin(platform::Scene& scene, platform::GameObject* parent,
                                                        const _DataEffectCoinTemplate& data) {
    platform::GameObject* coin = scene.CreateObject("EffectCoin", parent);
    coin->AddComponent<platform::RectTransform>()->set_sizeDelta(data.size);
    auto* image = coin->AddComponent<platform::Image>();
    image->set_sprite(data.sprite);
    image->set_raycastTarget(false);  // a flying coin never takes a tap meant for the screen
    return coin;
}
