#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

class _DataInGame;

// The theme component, as far as the player data needs it: whether every theme of a kind is
// owned. A catalogue is owned whole when every one of its positions is in the owned list;
// duplicates and indices outside the catalogue count for nothing.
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

private:
    _DataInGame* _dataInGame = nullptr;
    CatalogueSizes _catalogueSizes;
};
