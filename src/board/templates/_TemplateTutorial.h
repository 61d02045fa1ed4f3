#pragma once
#include "board/templates/_DataTemplateTutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

// The tutorial's templates: the pointing hand, the tube mark (a sprite the guide turns into a
// tick or an X) and the hint text (a label across the top of the canvas); and the tutorial
// object every tutorial level carries under its root.
class _TemplateTutorial {
public:
    static constexpr const char* kPathHand = "Tutorial/HandTutorial";
    static constexpr const char* kPathMarker = "Tutorial/StateTube";
    static constexpr const char* kPathText = "Tutorial/TextTutorial";

    static void Register(platform::Resources& resources, const _DataTemplateTutorial& data);
    // Adds the tutorial object, with its templates and mark images, under a tutorial level's root.
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* levelRoot,
                                       const platform::Resources& resources, const _DataTemplateTutorial& data);
};
