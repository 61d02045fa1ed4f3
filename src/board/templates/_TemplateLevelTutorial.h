#pragma once
#include "board/_DataJsonLevel.h"
#include "board/templates/_DataTemplateBall.h"
#include "board/templates/_DataTemplateTube.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

// Builds a whole tutorial level: a root with its level controller, and a tube per tube of the
// board at its stored position, its body at the capacity's height, holding its balls (bottom
// first) in its ball holder and listing them as its ball list.
class _TemplateLevelTutorial {
public:
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, const _DataJsonLevel& board,
                                       const _DataTemplateTube& tubeData, const _DataTemplateBall& ballData);
};
