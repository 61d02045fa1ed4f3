/*
 * Builds the object of one page list: first its rectangle, then the grid that lays out the cells,
 * and last the list component of the kind, which receives the cell template and the row measures.
 */
#include "popups/shop/templates/_TemplateContentShop.h"

#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/shop/_ContentShopBall.h"
#include "popups/shop/_ContentShopTheme.h"
#include "popups/shop/_ContentShopTube.h"

namespace {
_BaseContentViewScrollInShop* AddList(platform::GameObject* object, _TypeTabButtonShop kind) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return object->AddComponent<_ContentShopBall>();
        case _TypeTabButtonShop::Tube: return object->AddComponent<_ContentShopTube>();
        case _TypeTabButtonShop::Theme: break;
    }
    return object->AddComponent<_ContentShopTheme>();
}
}  // namespace

platform::GameObject* _TemplateContentShop::Build(platform::Scene& scene, platform::GameObject* parent,
                                                  _TypeTabButtonShop kind, const _DataTemplateShop& data,
                                                  const platform::Template* prefabItem) {
    const _DataListShop& list = data.List(kind);
    platform::GameObject* object = scene.CreateObject("Content", parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    // Both anchors lie on the parent's top edge, from its left to its right side. A width delta of
    // 0 therefore means the parent's full width, while the height delta is the height itself, at
    // first one row of cells. With the pivot at the top, a greater height extends the list
    // downwards.
    rect->set_anchorMin({0, 1});
    rect->set_anchorMax({1, 1});
    rect->set_pivot({0.5f, 1});
    rect->set_sizeDelta({0, list.cellSize.y});
    rect->set_anchoredPosition({0, 0});
    auto* grid = object->AddComponent<platform::GridLayoutGroup>();
    grid->set_constraintCount(list.numColumn);
    grid->set_cellSize(list.cellSize);
    grid->set_spacing(list.spacing);
    grid->set_paddingTop(list.paddingTop);
    // The list takes whole units, so a fraction is cut off: a cell height of 300.7 reaches it as
    // 300, while the grid keeps 300.7.
    AddList(object, kind)->SetDesignerData(prefabItem, static_cast<std::int32_t>(list.cellSize.y),
                                           static_cast<std::int32_t>(list.spacing.y));
    return object;
}
