#include "data/_ThemeInGame.h"

#include <cassert>

#include "data/_DataInGame.h"
#include "platform/di/Container.h"

void _ThemeInGame::Inject(platform::Container& container) { _dataInGame = &container.Resolve<_DataInGame>(); }

bool _ThemeInGame::IsUserHasAllThemeBall() const {
    assert(_dataInGame && "theme component used before injection");
    return OwnsWholeCatalogue(_dataInGame->dataTheme().listThemeBallUsed, _catalogueSizes.countThemeBall);
}

bool _ThemeInGame::IsUserHasAllThemeTube() const {
    assert(_dataInGame && "theme component used before injection");
    return OwnsWholeCatalogue(_dataInGame->dataTheme().listThemeTubeUsed, _catalogueSizes.countThemeTube);
}

bool _ThemeInGame::IsUserHasAllThemeBackGround() const {
    assert(_dataInGame && "theme component used before injection");
    return OwnsWholeCatalogue(_dataInGame->dataTheme().listThemeBackGroundUsed, _catalogueSizes.countThemeBackGround);
}

bool _ThemeInGame::OwnsWholeCatalogue(const std::vector<std::int32_t>& owned, std::int32_t catalogueSize) {
    if (catalogueSize <= 0) return true;  // nothing left to own
    std::vector<bool> seen(static_cast<std::size_t>(catalogueSize), false);
    std::int32_t distinct = 0;
    for (std::int32_t index : owned) {
        if (index < 0 || index >= catalogueSize || seen[static_cast<std::size_t>(index)]) continue;
        seen[static_cast<std::size_t>(index)] = true;
        ++distinct;
    }
    return distinct == catalogueSize;
}

void _ThemeInGame::DoChangeThemeBall() {
    assert(_dataInGame && "theme component used before injection");
    const std::int32_t index = _dataInGame->indexThemeBall();
    if (!_doActionChangeThemeBall || index < 0 || index >= static_cast<std::int32_t>(_themeBalls.size())) return;
    _doActionChangeThemeBall(_themeBalls[static_cast<std::size_t>(index)]);
}

void _ThemeInGame::DoChangeThemeTube() {
    assert(_dataInGame && "theme component used before injection");
    const std::int32_t index = _dataInGame->indexThemeTube();
    const auto& sprites = _themeTube.themeTube;
    if (!_doActionChangeThemeTube || index < 0 || index >= static_cast<std::int32_t>(sprites.size())) return;
    _doActionChangeThemeTube(sprites[static_cast<std::size_t>(index)]);
}
