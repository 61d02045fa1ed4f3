#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "popups/shop/_ICreateContentable.h"
#include "popups/shop/_StateItem.h"
#include "popups/shop/_TypeTabButtonShop.h"

class _DataInGame;
class _ThemeInGame;

// One page list of the theme shop: a grid of cells, one per theme of the list's kind in
// catalogue order, inside the page's vertical scroll view. The list's children are exactly its
// cells, so child i shows theme i. The three kinds differ only in the kind they are made for.
//
// The first enable (when the shop makes the list, before it builds the cells) only arms the
// list; every later enable (a later opening of the shop) shows every cell's face again, so
// themes won elsewhere meanwhile show as owned.
class _BaseContentViewScrollInShop : public platform::Component, public _ICreateContentable {
public:
    // Designer data, given by the list's template.
    void SetDesignerData(const platform::Template* prefabItem, std::int32_t valueCellSizeY, std::int32_t valueSpacingX);

    void Inject(platform::Container& container) override;
    void OnEnable() override;
    void Start() override { SetHeightContentBall(); }

    _TypeTabButtonShop typeTab() const { return _typeTab; }
    // Lock when the theme is not owned, else Choosing when it is in use, else Available.
    _StateItem GetStateItem(std::int32_t index) const;

    void CreateContent() override;
    void ChangeStateItemAtIndexWhenChangeTheme() override;
    void LoadStateThemeWhenEnable() override;

protected:
    explicit _BaseContentViewScrollInShop(_TypeTabButtonShop typeTab) : _typeTab(typeTab) {}
    // Rows of the grid's column count make the list's height, with room below the last row.
    void SetHeightContentBall();

private:
    static constexpr float kRoomBelowRows = 200;

    bool _isLoadState = false;
    const platform::Template* _prefabItem = nullptr;
    _TypeTabButtonShop _typeTab;
    std::int32_t _valueCellSizeY = 0;
    std::int32_t _valueSpacingX = 0;  // added once between two rows
    _ThemeInGame* _themeInGame = nullptr;
    _DataInGame* _dataInGame = nullptr;
};
