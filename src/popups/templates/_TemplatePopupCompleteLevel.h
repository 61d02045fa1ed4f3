#pragma once
#include "data/_DataAnimGiftBox.h"
#include "data/_DataConfigRandomGiftCoinReceived.h"
#include "data/_DataPopupCompleteLevel.h"

namespace platform {
class GameObject;
class Resources;
class Scene;
}  // namespace platform

// The level-complete popup's template: the dimmed screen with its panel, the halo, the top banner
// with the title over the level number, the full-bar label, the gift box and gift image, the gift
// bar, the coin banner with the level coins, and the free-gift and next buttons.
class _TemplatePopupCompleteLevel {
public:
    struct Data {
        _DataPopupCompleteLevel popup;
        _DataConfigRandomGiftCoinReceived coin;
        _DataAnimGiftBox giftBox;
    };

    // Registers under the popup registry's path for the level-complete kind; once is enough.
    static void Register(platform::Resources& resources);
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, const Data& data);
};
