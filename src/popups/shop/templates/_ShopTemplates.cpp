/*
 * Registers builder functions for the shop under their resource paths: a cell and a page list for
 * each kind, then the popup. Nothing is built here; the builders run later, with the designer data
 * and prices they captured at registration. Within a kind the order matters, because the list's
 * builder holds the template of its cell.
 */
#include "popups/shop/templates/_ShopTemplates.h"

#include "popups/_PrefabsPopup.h"
#include "popups/shop/_DataCostRandomGiftInShop.h"
#include "popups/shop/templates/_DataTemplateShop.h"
#include "popups/shop/templates/_TemplateContentShop.h"
#include "popups/shop/templates/_TemplateItemShop.h"
#include "popups/shop/templates/_TemplatePopupShop.h"

namespace {
constexpr _TypeTabButtonShop kKinds[] = {_TypeTabButtonShop::Ball, _TypeTabButtonShop::Tube, _TypeTabButtonShop::Theme};
}

const char* _ShopTemplates::PathItem(_TypeTabButtonShop kind) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return "Prefabs/Shop/ItemBall";
        case _TypeTabButtonShop::Tube: return "Prefabs/Shop/ItemTube";
        case _TypeTabButtonShop::Theme: break;
    }
    return "Prefabs/Shop/ItemBackGround";
}

const char* _ShopTemplates::PathContent(_TypeTabButtonShop kind) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return "Prefabs/Shop/ContentShopBall";
        case _TypeTabButtonShop::Tube: return "Prefabs/Shop/ContentShopTube";
        case _TypeTabButtonShop::Theme: break;
    }
    return "Prefabs/Shop/ContentShopTheme";
}

void _ShopTemplates::Register(platform::Resources& resources) {
    // The ball cell is the first path registered below, so finding it stands for the whole set,
    // and the data files are not read again.
    if (resources.LoadTemplate(PathItem(_TypeTabButtonShop::Ball))) return;
    const _DataTemplateShop data = _DataTemplateShop::Load(_DataTemplateShop::AssetPath());
    for (_TypeTabButtonShop kind : kKinds) {
        // Captured by value, since the loop variable and the loaded data are gone by the time the
        // builder runs.
        resources.RegisterTemplate(PathItem(kind), [kind, data](platform::Scene& scene, platform::GameObject* parent) {
            return _TemplateItemShop::Build(scene, parent, kind, data);
        });
        // Can be looked up only after the registration above. The list's builder keeps this
        // pointer, so the cell template has to live as long as lists can be built from it.
        const platform::Template* item = resources.LoadTemplate(PathItem(kind));
        resources.RegisterTemplate(PathContent(kind), [kind, data, item](platform::Scene& scene, platform::GameObject* parent) {
            return _TemplateContentShop::Build(scene, parent, kind, data, item);
        });
    }
    // The prices go to the popup's builder alone, so they are loaded once, after the loop over the
    // kinds.
    const _DataCostRandomGiftInShop costs = _DataCostRandomGiftInShop::Load(_DataCostRandomGiftInShop::AssetPath());
    resources.RegisterTemplate(_PrefabsPopup::Default().prefabPopupShop,
                               [data, costs](platform::Scene& scene, platform::GameObject* parent) {
                                   return _TemplatePopupShop::Build(scene, parent, data, costs);
                               });
}
