/*
 * Builds a flying coin as a UI image and registers that builder under kPath, with the picture and
 * size taken from designer data.
 */
#include "presentation/templates/_TemplateEffectCoin.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

platform::GameObject* _TemplateEffectCoin::Build(platform::Scene& scene, platform::GameObject* parent,
                                                 const _DataEffectCoinTemplate& data) {
    platform::GameObject* coin = scene.CreateObject("EffectCoin", parent);
    coin->AddComponent<platform::RectTransform>()->set_sizeDelta(data.size);
    auto* image = coin->AddComponent<platform::Image>();
    image->set_sprite(data.sprite);
    image->set_raycastTarget(false);  // a flying coin never takes a tap meant for the screen
    return coin;
}

void _TemplateEffectCoin::Register(platform::Resources& resources) {
    // The file is read once per registration, so building a coin needs no file access.
    const _DataEffectCoinTemplate data = _DataEffectCoinTemplate::Load(_DataEffectCoinTemplate::AssetPath());
    // The lambda keeps its own copy of the data, since the local one ends with this call.
    resources.RegisterTemplate(kPath, [data](platform::Scene& scene, platform::GameObject* parent) {
        return Build(scene, parent, data);
    });
}
