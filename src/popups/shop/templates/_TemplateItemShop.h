#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "popups/shop/_TypeTabButtonShop.h"
#include "popups/shop/templates/_DataTemplateShop.h"

// Builds one shop cell of a kind (its list's grid gives it its size and place):
//   ItemBall / ItemTube / ItemBackGround   the cell, a button that equips its theme
//     Picture (ball and tube cells)        the theme's icon or tube
//     Frame                                the frame of the cell's face
//     Picture (background cells)           beneath the frame, always
//     Tick                                 the in-use mark, top right
//     Lock                                 the lock mark, in the middle
class _TemplateItemShop {
public:
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, _TypeTabButtonShop kind,
                                       const _DataTemplateShop& data);
};
