/*
 * Fills one shop list with cells and keeps their faces in step with the player's data. Inject and
 * SetDesignerData must both have run before CreateContent makes the cells; later refreshes only
 * give existing cells a new state. Everything that depends on the kind is asked of
 * _ThemeKindInShop with the list's _typeTab.
 */
#include "popups/shop/_BaseContentViewScrollInShop.h"

#include <cassert>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/shop/_ISetStateable.h"
#include "popups/shop/_ThemeKindInShop.h"

void _BaseContentViewScrollInShop::SetDesignerData(const platform::Template* prefabItem, std::int32_t valueCellSizeY,
                                                   std::int32_t valueSpacingX) {
    _prefabItem = prefabItem;
    _valueCellSizeY = valueCellSizeY;
    _valueSpacingX = valueSpacingX;
}

void _BaseContentViewScrollInShop::Inject(platform::Container& container) {
    _themeInGame = &container.Resolve<_ThemeInGame>();
    _dataInGame = &container.Resolve<_DataInGame>();
}

void _BaseContentViewScrollInShop::OnEnable() {
    if (_isLoadState) {
        LoadStateThemeWhenEnable();
        return;
    }
    _isLoadState = true;
}

_StateItem _BaseContentViewScrollInShop::GetStateItem(std::int32_t index) const {
    assert(_dataInGame && "shop list used before injection");
    return _ThemeKindInShop::StateOf(_typeTab, index, *_dataInGame);
}

void _BaseContentViewScrollInShop::CreateContent() {
    assert(_themeInGame && "shop list used before injection");
    if (!_prefabItem) {
        platform::Log::Error("shop: a list has no cell template; it stays empty");
        return;
    }
    for (std::int32_t index = 0; static_cast<std::size_t>(index) < _ThemeKindInShop::CatalogueLength(_typeTab, *_themeInGame);
         ++index) {
        // Nothing here clears earlier cells, so a second call would append another full set behind
        // the first.
        platform::GameObject* cell = platform::ObjectCreation::Instantiate(*_prefabItem, &gameObject());
        auto* item = cell ? cell->GetComponent<_ISetStateable>() : nullptr;
        if (!item) {
            platform::Log::Error("shop: a cell could not be made; the list stops there");
            return;
        }
        item->set_indexTheme(index);
        item->SetStateItem(GetStateItem(index));
    }
}

// Works on the theme the data still names as equipped, so it has to run before a new index is
// stored. With 3 in use and 5 chosen, cell 3 loses its mark; run after storing 5, it would unmark
// cell 5 instead. Available is set outright because GetStateItem would still answer Choosing here.
void _BaseContentViewScrollInShop::ChangeStateItemAtIndexWhenChangeTheme() {
    const std::int32_t index = _ThemeKindInShop::Equipped(_typeTab, *_dataInGame);
    // The sign is tested first, as a negative index cast to size_t would become a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= gameObject().childCount()) {
        platform::Log::Error(platform::Cat("shop: the theme in use, ", index, ", has no cell in its list; no cell changes"));
        return;
    }
    // A theme in use that is not owned (a damaged save) keeps its lock when another one is put in use.
    if (auto* item = gameObject().GetChild(static_cast<std::size_t>(index))->GetComponent<_ISetStateable>())
        item->SetStateItem(GetStateItem(index) == _StateItem::Lock ? _StateItem::Lock : _StateItem::Available);
}

// Numbers the cells by child order, not by their indexTheme; a child without _ISetStateable is
// passed over and uses up no number.
void _BaseContentViewScrollInShop::LoadStateThemeWhenEnable() {
    std::int32_t index = 0;
    for (const auto& child : gameObject().children())
        if (auto* item = child->GetComponent<_ISetStateable>()) item->SetStateItem(GetStateItem(index++));
}

void _BaseContentViewScrollInShop::SetHeightContentBall() {
    const auto* grid = GetComponent<platform::GridLayoutGroup>();
    const long columns = grid ? grid->constraintCount() : 1;  // at least 1
    const long themes = static_cast<long>(_ThemeKindInShop::CatalogueLength(_typeTab, *_themeInGame));
    // Rounds up so that a part-filled row counts: 10 themes in 3 columns make 4 rows, with 3 gaps
    // between them.
    const long rows = themes / columns + (themes % columns != 0 ? 1 : 0);
    const float height = static_cast<float>(rows * _valueCellSizeY + (rows - 1) * _valueSpacingX) + kRoomBelowRows;
    if (auto* rect = GetComponent<platform::RectTransform>())
        rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
}
