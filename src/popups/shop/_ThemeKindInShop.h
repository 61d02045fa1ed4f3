#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/2d/Sprite.h"
#include "popups/shop/_StateItem.h"
#include "popups/shop/_TypeTabButtonShop.h"

class _DataInGame;
class _ThemeInGame;

// What the shop needs to know of one kind of theme, by its page: the catalogue's length, the
// owned list, the theme in use and how to apply it. Every shop class reads the player data
// through here, so the three pages behave alike.
class _ThemeKindInShop {
public:
    static std::size_t CatalogueLength(_TypeTabButtonShop kind, const _ThemeInGame& themeInGame);
    static const std::vector<std::int32_t>& Owned(_TypeTabButtonShop kind, const _DataInGame& dataInGame);
    static std::int32_t Equipped(_TypeTabButtonShop kind, const _DataInGame& dataInGame);
    // Stores the theme in use at once.
    static void SetEquipped(_TypeTabButtonShop kind, _DataInGame& dataInGame, std::int32_t index);
    // Shows the kind's theme in use: restyles the level's balls or tubes, or the background.
    static void Apply(_TypeTabButtonShop kind, _ThemeInGame& themeInGame);
    static bool HasAll(_TypeTabButtonShop kind, const _ThemeInGame& themeInGame);
    // Ownership first: a theme in use that is not owned shows locked.
    static _StateItem StateOf(_TypeTabButtonShop kind, std::int32_t index, const _DataInGame& dataInGame);

    // The sprite at index of a list of sprites, and the icon of ball theme index; an empty
    // sprite outside the list.
    static platform::Sprite SpriteAt(const std::vector<platform::Sprite>& sprites, std::int32_t index);
    static platform::Sprite ItemBallAt(const _ThemeInGame& themeInGame, std::int32_t index);
};
