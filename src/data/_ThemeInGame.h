#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/_DataConfigRandomBackGround.h"
#include "data/_DataConfigRandomBall.h"
#include "data/_DataConfigRandomGift.h"
#include "data/_DataConfigRandomTube.h"
#include "data/_ThemeBackGround.h"
#include "data/_ThemeBall.h"
#include "data/_ThemeTube.h"
#include "data/_TypeGift.h"
#include "platform/di/Lazy.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/tasks/Task.h"

namespace platform {
class Image;
}
class _DataInGame;
class _FirebaseRemoteConfig;

// The theme catalogues of balls, tubes and backgrounds, and their application: the current ball
// and tube themes go to the level through the two callbacks its controller sets, the current
// background to the screen's background image. At start it copies the themes' gift weights into
// the catalogues, takes every kind the player owns whole out of the gift draw, and once the
// remote configuration has answered shows the current background: the remote default, for a
// player who has never chosen one, or the player's own.
//
// A theme index is a position in its catalogue. A saved index outside its catalogue is logged
// and the first theme, which every player owns from the start, is shown instead; the saved
// index is left as it is.
class _ThemeInGame : public platform::Component {
public:
    // Designer data, given where the scene is built, before the component starts.
    void SetDesignerData(std::vector<_ThemeBall> themeBalls, _ThemeTube themeTube, _ThemeBackGround themeBackGround);
    void SetDesignerWeights(const _DataConfigRandomBall& dataConfigRandomBall,
                            const _DataConfigRandomTube& dataConfigRandomTube,
                            const _DataConfigRandomBackGround& dataConfigRandomBackGround,
                            const _DataConfigRandomGift& dataConfigRandomGift);
    // The screen's background image.
    void set_imageBg(platform::Image* imageBg);

    void Inject(platform::Container& container) override;
    void Start() override;

    const std::vector<_ThemeBall>& themeBalls() const { return _themeBalls; }
    const _ThemeTube& ThemeTube() const { return _themeTube; }
    const _ThemeBackGround& themeBackGround() const { return _themeBackGround; }
    const _DataConfigRandomGift& dataConfigRandomGift() const { return _dataConfigRandomGift; }

    // Set by the level controller to re-skin its level; empty while no level has set them.
    std::function<void(const _ThemeBall&)> DoActionChangeThemeBall;
    std::function<void(const platform::Sprite&)> DoActionChangeThemeTube;

    // Apply the current theme of a kind; the first two do nothing while their callback is empty.
    void DoChangeThemeBall();
    void DoChangeThemeTube();
    void DoChangeThemeBackGround();

    // The sprite of the current tube theme (the first theme when the saved index is outside the
    // catalogue); an empty sprite when there are no tube themes.
    platform::Sprite CurrentSpriteTube() const;

    // Whether the player owns every theme of the kind: each position of the catalogue is in the
    // owned list. Duplicates and indices outside the catalogue count for nothing.
    bool IsUserHasAllThemeBall() const;
    bool IsUserHasAllThemeTube() const;
    bool IsUserHasAllThemeBackGround() const;

    // When isSet, takes the kind out of the gift draw for the run (Coin keeps its weight) and
    // sums the draw's range again; otherwise nothing changes.
    void SetConfigAgainDataRandomGiftWhenOpen(_TypeGift type, bool isSet);

    static bool OwnsWholeCatalogue(const std::vector<std::int32_t>& owned, std::size_t catalogueSize);

private:
    void CopyThemeWeights();
    platform::Task<> SetThemeBg();
    // The position to show for a saved index: the index itself when it lies in the catalogue,
    // else 0 (logged once per kind and value); none for an empty catalogue.
    std::optional<std::size_t> IndexToShow(std::int32_t index, std::size_t catalogueSize, const char* kind) const;

    std::vector<_ThemeBall> _themeBalls;
    _ThemeTube _themeTube;
    _ThemeBackGround _themeBackGround;
    _DataConfigRandomBall _dataConfigRandomBall;
    _DataConfigRandomTube _dataConfigRandomTube;
    _DataConfigRandomBackGround _dataConfigRandomBackGround;
    _DataConfigRandomGift _dataConfigRandomGift;
    platform::Handle<platform::Image> _imageBg;
    mutable std::set<std::pair<std::string, std::int32_t>> _loggedBadIndex;
    _DataInGame* _dataInGame = nullptr;
    // None in a scene without remote configuration: no remote default background comes there.
    std::optional<platform::Lazy<_FirebaseRemoteConfig>> _fireBaseRemoteConfig;
};
