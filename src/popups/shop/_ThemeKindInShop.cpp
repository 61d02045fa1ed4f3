/*
 * Answers each question about a theme kind with one switch over the shop page, so callers pass a
 * kind and need no branches of their own. Nearly everything forwards to the player data or to the
 * theme object; only StateOf combines two answers, Owned and Equipped. No state is kept here.
 * Changing a theme takes two calls in order: SetEquipped stores the index, then Apply, which takes
 * no index, shows the theme in use.
 */
#include "popups/shop/_ThemeKindInShop.h"

#include <algorithm>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"

std::size_t _ThemeKindInShop::CatalogueLength(_TypeTabButtonShop kind, const _ThemeInGame& themeInGame) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return themeInGame.themeBalls().size();
        case _TypeTabButtonShop::Tube: return themeInGame.ThemeTube().themeTube.size();
        case _TypeTabButtonShop::Theme: return themeInGame.themeBackGround().themeBackGround.size();
    }
    // Reached only by a value that is none of the three pages, which then counts as an empty
    // catalogue.
    return 0;
}

// Hands out a reference rather than a copy, so a caller that needs the list as it was before a
// change has to copy it first.
const std::vector<std::int32_t>& _ThemeKindInShop::Owned(_TypeTabButtonShop kind, const _DataInGame& dataInGame) {
    const _DataTheme& data = dataInGame.dataTheme();
    switch (kind) {
        case _TypeTabButtonShop::Ball: return data.listThemeBallUsed;
        case _TypeTabButtonShop::Tube: return data.listThemeTubeUsed;
        // Leaves the switch for the return below, so a value that is no page also gets the
        // background list, unlike in CatalogueLength, where it gets 0.
        case _TypeTabButtonShop::Theme: break;
    }
    return data.listThemeBackGroundUsed;
}

std::int32_t _ThemeKindInShop::Equipped(_TypeTabButtonShop kind, const _DataInGame& dataInGame) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return dataInGame.indexThemeBall();
        case _TypeTabButtonShop::Tube: return dataInGame.indexThemeTube();
        case _TypeTabButtonShop::Theme: break;
    }
    return dataInGame.indexThemeBackGround();
}

void _ThemeKindInShop::SetEquipped(_TypeTabButtonShop kind, _DataInGame& dataInGame, std::int32_t index) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: dataInGame.set_indexThemeBall(index); return;
        case _TypeTabButtonShop::Tube: dataInGame.set_indexThemeTube(index); return;
        case _TypeTabButtonShop::Theme: dataInGame.set_indexThemeBackGround(index); return;
    }
}

void _ThemeKindInShop::Apply(_TypeTabButtonShop kind, _ThemeInGame& themeInGame) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: themeInGame.DoChangeThemeBall(); return;
        case _TypeTabButtonShop::Tube: themeInGame.DoChangeThemeTube(); return;
        case _TypeTabButtonShop::Theme: themeInGame.DoChangeThemeBackGround(); return;
    }
}

bool _ThemeKindInShop::HasAll(_TypeTabButtonShop kind, const _ThemeInGame& themeInGame) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return themeInGame.IsUserHasAllThemeBall();
        case _TypeTabButtonShop::Tube: return themeInGame.IsUserHasAllThemeTube();
        case _TypeTabButtonShop::Theme: break;
    }
    return themeInGame.IsUserHasAllThemeBackGround();
}

_StateItem _ThemeKindInShop::StateOf(_TypeTabButtonShop kind, std::int32_t index, const _DataInGame& dataInGame) {
    const std::vector<std::int32_t>& owned = Owned(kind, dataInGame);
    // A plain search, so the owned list needs no order and duplicates do no harm. With owned
    // themes 5, 0, 2 and theme 2 in use, index 2 is Choosing, 5 is Available and 3 is Lock.
    if (std::find(owned.begin(), owned.end(), index) == owned.end()) return _StateItem::Lock;
    return index == Equipped(kind, dataInGame) ? _StateItem::Choosing : _StateItem::Available;
}

platform::Sprite _ThemeKindInShop::SpriteAt(const std::vector<platform::Sprite>& sprites, std::int32_t index) {
    // For a list of four sprites, 3 is the last index that gives a picture; 4 and -1 both give the
    // empty sprite.
    return index >= 0 && static_cast<std::size_t>(index) < sprites.size() ? sprites[static_cast<std::size_t>(index)]
                                                                           : platform::Sprite();
}

platform::Sprite _ThemeKindInShop::ItemBallAt(const _ThemeInGame& themeInGame, std::int32_t index) {
    const auto& themes = themeInGame.themeBalls();
    return index >= 0 && static_cast<std::size_t>(index) < themes.size() ? themes[static_cast<std::size_t>(index)].itemBall
                                                                          : platform::Sprite();
}
