#pragma once
#include "board/templates/_DataTemplateTube.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

// Builds one tube:
//   Tube        _TubeFacade
//     Body      the tube sprite; its vertical scale is the capacity's height
//       HeadTube  marker at the mouth
//       Bottom    marker above which slot 0 lies
//       TapTube   tap area (box collider) with _TubeEventOnMouse
//     ListBall  parentListBall: holds the balls the level gives the tube
class _TemplateTube {
public:
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, const _DataTemplateTube& data);
};
