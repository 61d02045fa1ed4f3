#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/_TypeGift.h"
#include "popups/_BaseGiftShow.h"

class _DataInGame;
class _ThemeInGame;

// A theme gift from a catalogue whose themes are known by their position (balls, tubes or
// backgrounds): picks an unowned one by the themes' weights, grants it, and shows its sprite at
// a fixed scale and angle, with a shake.
class _GiftIndexShow : public _BaseGiftShow {
public:
    virtual ~_GiftIndexShow() = default;

    // Picks, shows and shakes; grants nothing. None when every theme of the kind is owned.
    std::optional<std::int32_t> ShowImageGift();
    // Grants theme index, then shows and shakes it; an index outside the catalogue is logged
    // and neither granted nor shown.
    void ShowImageGift(std::int32_t index);
    // Adds theme index to the owned list (saved) and takes the kind out of the gift draw when the
    // player now owns it whole; false (logged) for an index outside the catalogue.
    bool Grant(std::int32_t index);
    // Shows and shakes a theme the player already owns, without granting it; false (logged) for
    // an index outside the catalogue.
    bool ShowImageGiftWithoutGrant(std::int32_t index);

protected:
    struct Look {
        float rotationZ = 0;
        float scale = 1;
    };

    // kind is Ball, Tube or Theme (a background); sprites[i] shows theme i.
    _GiftIndexShow(platform::Image* imageGift, _TypeGift kind, std::vector<platform::Sprite> sprites,
                   std::vector<std::int32_t> weights, Look look, _DataInGame& dataInGame, _ThemeInGame& themeInGame);

    std::optional<std::int32_t> PickUnowned() const;
    bool InCatalogue(std::int32_t index) const;

    _DataInGame& dataInGame() const { return _dataInGame; }
    // The theme ShowImageGift() shows: an unowned one by weight.
    virtual std::optional<std::int32_t> PickGift() { return PickUnowned(); }

private:
    const std::vector<std::int32_t>& Owned() const;

    _TypeGift _kind;
    std::vector<platform::Sprite> _sprites;
    std::vector<std::int32_t> _weights;
    Look _look;
    _DataInGame& _dataInGame;
    platform::Handle<_ThemeInGame> _themeInGame;
};
