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
    void Inject(platform::Container& container) override;

    // Sizes of the ball, tube and background catalogues, from designer data.
    void SetCatalogueSizes(std::int32_t ball, std::int32_t tube, std::int32_t backGround);

    bool IsUserHasAllThemeBall() const;
    bool IsUserHasAllThemeTube() const;
    bool IsUserHasAllThemeBackGround() const;

    static bool OwnsWholeCatalogue(const std::vector<std::int32_t>& owned, std::int32_t catalogueSize);

private:
    _DataInGame* _dataInGame = nullptr;
    std::int32_t _sizeThemeBall = 0;
    std::int32_t _sizeThemeTube = 0;
    std::int32_t _sizeThemeBackGround = 0;
};
