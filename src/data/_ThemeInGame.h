#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/_ThemeBall.h"
#include "data/_ThemeTube.h"
#include "platform/engine/Component.h"

class _DataInGame;

// The theme component, as far as the player data needs it: whether every theme of a kind is
// owned. A catalogue is owned whole when every one of its positions is in the owned list;
// duplicates and indices outside the catalogue count for nothing. It applies the current ball and
// tube themes to the level on screen through the handlers the level controller sets.
class _ThemeInGame : public platform::Component {
public:
    // Sizes of the ball, tube and background catalogues, from designer data.
    struct CatalogueSizes {
        std::int32_t countThemeBall = 0;
        std::int32_t countThemeTube = 0;
        std::int32_t countThemeBackGround = 0;

        template <class Visitor>
        void Fields(Visitor& v) {
            v.Field("countThemeBall", countThemeBall);
            v.Field("countThemeTube", countThemeTube);
            v.Field("countThemeBackGround", countThemeBackGround);
        }
    };

    void Inject(platform::Container& container) override;

    void SetCatalogueSizes(const CatalogueSizes& sizes) { _catalogueSizes = sizes; }

    bool IsUserHasAllThemeBall() const;
    bool IsUserHasAllThemeTube() const;
    bool IsUserHasAllThemeBackGround() const;

    static bool OwnsWholeCatalogue(const std::vector<std::int32_t>& owned, std::int32_t catalogueSize);

    const std::vector<_ThemeBall>& themeBalls() const { return _themeBalls; }
    const _ThemeTube& ThemeTube() const { return _themeTube; }
    void SetThemeCatalogues(std::vector<_ThemeBall> themeBalls, _ThemeTube themeTube) {
        _themeBalls = std::move(themeBalls);
        _themeTube = std::move(themeTube);
    }

    const std::function<void(const _ThemeBall&)>& DoActionChangeThemeBall() const { return _doActionChangeThemeBall; }
    void set_DoActionChangeThemeBall(std::function<void(const _ThemeBall&)> action) {
        _doActionChangeThemeBall = std::move(action);
    }
    const std::function<void(const platform::Sprite&)>& DoActionChangeThemeTube() const {
        return _doActionChangeThemeTube;
    }
    void set_DoActionChangeThemeTube(std::function<void(const platform::Sprite&)> action) {
        _doActionChangeThemeTube = std::move(action);
    }

    // The current ball theme to the level on screen; nothing without a handler or when the saved
    // index is outside the catalogue.
    void DoChangeThemeBall();
    // The current tube theme's sprite to the level on screen; likewise.
    void DoChangeThemeTube();

private:
    _DataInGame* _dataInGame = nullptr;
    CatalogueSizes _catalogueSizes;
    std::vector<_ThemeBall> _themeBalls;
    _ThemeTube _themeTube;
    std::function<void(const _ThemeBall&)> _doActionChangeThemeBall;
    std::function<void(const platform::Sprite&)> _doActionChangeThemeTube;
};
