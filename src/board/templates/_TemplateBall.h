#pragma once
#include "board/templates/_DataTemplateBall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

// Builds one ball: a sprite and a _BallFacade on one object.
class _TemplateBall {
public:
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, const _DataTemplateBall& data);
};
