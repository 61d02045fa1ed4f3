/*
 * Runs pick, grant and show for three kinds of theme through one path, with _kind choosing the
 * owned list and the call that adds to it. A theme's position is its id throughout: it indexes the
 * weights and sprites and is what the owned lists hold. Granting and showing are separate, so a
 * gift can be shown first and granted later.
 */
#include "popups/_GiftIndexShow.h"

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "popups/_RandomThemePicker.h"

namespace {
const char* KindName(_TypeGift kind) {
    switch (kind) {
        case _TypeGift::Ball: return "ball theme";
        case _TypeGift::Tube: return "tube theme";
        default: return "background";
    }
}
}  // namespace

_GiftIndexShow::_GiftIndexShow(platform::Image* imageGift, _TypeGift kind, std::vector<platform::Sprite> sprites,
                               std::vector<std::int32_t> weights, Look look, _DataInGame& dataInGame,
                               _ThemeInGame& themeInGame)
    : _BaseGiftShow(imageGift),
      _kind(kind),
      _sprites(std::move(sprites)),
      _weights(std::move(weights)),
      _look(look),
      _dataInGame(dataInGame),
      _themeInGame(&themeInGame) {}

const std::vector<std::int32_t>& _GiftIndexShow::Owned() const {
    const _DataTheme& data = _dataInGame.dataTheme();
    switch (_kind) {
        case _TypeGift::Ball: return data.listThemeBallUsed;
        case _TypeGift::Tube: return data.listThemeTubeUsed;
        default: return data.listThemeBackGroundUsed;
    }
}

// The sprite count sets the range: with 5 sprites, 0 to 4 pass, while 5 and -1 do not.
bool _GiftIndexShow::InCatalogue(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < _sprites.size();
}

std::optional<std::int32_t> _GiftIndexShow::PickUnowned() const {
    return _RandomThemePicker::Pick(_RandomThemePicker::ByPosition(_weights), Owned());
}

// PickGift is virtual, so a derived gift with its own picking rule is shown through this same
// path.
std::optional<std::int32_t> _GiftIndexShow::ShowImageGift() {
    const std::optional<std::int32_t> index = PickGift();
    if (index) ShowImageGiftWithoutGrant(*index);
    return index;
}

// Granting comes first, so a refused index is logged once and the image stays as it was.
void _GiftIndexShow::ShowImageGift(std::int32_t index) {
    if (Grant(index)) ShowImageGiftWithoutGrant(index);
}

bool _GiftIndexShow::Grant(std::int32_t index) {
    if (!InCatalogue(index)) {
        platform::Log::Error(platform::Cat("gift: ", KindName(_kind), " ", index, " is not in the catalogue; nothing is given"));
        return false;
    }
    bool ownsAll = false;
    switch (_kind) {
        case _TypeGift::Ball: ownsAll = _dataInGame.AddThemeBallUsed(index); break;
        case _TypeGift::Tube: ownsAll = _dataInGame.AddThemeTubeUsed(index); break;
        default: ownsAll = _dataInGame.AddThemeBackGroundUsed(index); break;
    }
    // If the theme component is gone, the theme still counts as granted; only the update of the
    // gift draw is skipped.
    if (_ThemeInGame* theme = _themeInGame.get()) theme->SetConfigAgainDataRandomGiftWhenOpen(_kind, ownsAll);
    return true;
}

bool _GiftIndexShow::ShowImageGiftWithoutGrant(std::int32_t index) {
    if (!InCatalogue(index)) {
        platform::Log::Error(platform::Cat("gift: ", KindName(_kind), " ", index, " is not in the catalogue; nothing is shown"));
        return false;
    }
    DisplayGift(_sprites[static_cast<std::size_t>(index)], _look.rotationZ, _look.scale, true);
    return true;
}
