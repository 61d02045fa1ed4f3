#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "popups/shop/_TypeTabButtonShop.h"
#include "popups/shop/templates/_DataTemplateShop.h"

// Builds one page list of the shop: a rectangle across the top of its parent (the page's scroll
// view), as high as its rows, with the grid layout and the list of the kind, whose cells are
// made from the cell template.
class _TemplateContentShop {
public:
    static platform::GameObject* Build(platform::Scene& scene, platform::GameObject* parent, _TypeTabButtonShop kind,
                                       const _DataTemplateShop& data, const platform::Template* prefabItem);
};
