#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

struct _SpriteButtonSelectLevel;

// The level select popup's template, registered under the registry's path for its kind: a
// panel with the current level's caption, a paged area of two pages of 4 x 5 level buttons,
// the page arrows with the page label between them, the close button and the loading panel.
class _TemplatePopupChooseLevel {
public:
    static constexpr const char* kSpriteArrowLeft = "Art/LevelSelect/ArrowLeft.png";
    static constexpr const char* kSpriteArrowRight = "Art/LevelSelect/ArrowRight.png";

    static void Register(platform::Resources& resources);
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent,
                                       const _SpriteButtonSelectLevel& sprites);
};
