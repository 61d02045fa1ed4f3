/*
 * Joins the theme catalogues with the player's saved record and puts the current themes on show.
 * Injection has to come first, because Start already reads the owned themes from the record; the
 * catalogues and weights have to be set by then too, since Start writes the weights into the
 * catalogues and compares the owned lists with their sizes. Balls and tubes are shown through
 * callbacks whenever a caller asks, while the background also waits for the remote answer. Saved
 * indices pass through one range check before they select a sprite or theme, so a bad save cannot
 * read outside a catalogue.
 */
#include "data/_ThemeInGame.h"

#include <cassert>

#include "data/DesignerWeights.h"
#include "data/_DataInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/ui/Image.h"
#include "services/_FirebaseRemoteConfig.h"

// Replacing the catalogues after Start would lose the ball weights copied into the old entries,
// and the gift draw would still rest on ownership checks made against the old sizes.
void _ThemeInGame::SetDesignerData(std::vector<_ThemeBall> themeBalls, _ThemeTube themeTube,
                                   _ThemeBackGround themeBackGround) {
    _themeBalls = std::move(themeBalls);
    _themeTube = std::move(themeTube);
    _themeBackGround = std::move(themeBackGround);
}

void _ThemeInGame::SetDesignerWeights(const _DataConfigRandomBall& dataConfigRandomBall,
                                      const _DataConfigRandomTube& dataConfigRandomTube,
                                      const _DataConfigRandomBackGround& dataConfigRandomBackGround,
                                      const _DataConfigRandomGift& dataConfigRandomGift) {
    _dataConfigRandomBall = dataConfigRandomBall;
    _dataConfigRandomTube = dataConfigRandomTube;
    _dataConfigRandomBackGround = dataConfigRandomBackGround;
    _dataConfigRandomGift = dataConfigRandomGift;
}

void _ThemeInGame::set_imageBg(platform::Image* imageBg) { _imageBg = imageBg; }

void _ThemeInGame::Inject(platform::Container& container) {
    _dataInGame = &container.Resolve<_DataInGame>();
    // Without a binding the optional stays empty, and SetThemeBg then returns at once, leaving the
    // background as the scene built it.
    if (container.HasBinding<_FirebaseRemoteConfig>())
        _fireBaseRemoteConfig = container.ResolveLazy<_FirebaseRemoteConfig>();
}

void _ThemeInGame::Start() {
    CopyThemeWeights();
    // An empty catalogue counts as owned whole, so a kind without themes leaves the gift draw as
    // well.
    SetConfigAgainDataRandomGiftWhenOpen(_TypeGift::Ball, IsUserHasAllThemeBall());
    SetConfigAgainDataRandomGiftWhenOpen(_TypeGift::Tube, IsUserHasAllThemeTube());
    SetConfigAgainDataRandomGiftWhenOpen(_TypeGift::Theme, IsUserHasAllThemeBackGround());
    // Start does not wait for this: the remote answer may come much later, and until then the
    // scene's own background stays on screen.
    SetThemeBg();
}

void _ThemeInGame::CopyThemeWeights() {
    // The loop below reads one weight for each theme, so the list must be as long as the
    // catalogue, whatever length the designer's list has.
    const std::vector<std::int32_t> ball = DesignerWeights::OnePerEntry(
        _dataConfigRandomBall.ratioThemeBall, _themeBalls.size(), "_DataConfigRandomBall", "ratioThemeBall");
    for (std::size_t i = 0; i < _themeBalls.size(); ++i) _themeBalls[i].ratioRandom = ball[i];
    _themeTube.ratioRandomTube = DesignerWeights::OnePerEntry(
        _dataConfigRandomTube.ratioThemeTube, _themeTube.themeTube.size(), "_DataConfigRandomTube", "ratioThemeTube");
    _themeBackGround.ratioRandomBackGround =
        DesignerWeights::OnePerEntry(_dataConfigRandomBackGround.ratioThemeBackGround,
                                     _themeBackGround.themeBackGround.size(), "_DataConfigRandomBackGround",
                                     "ratioThemeBackGround");
}

platform::Task<> _ThemeInGame::SetThemeBg() {
    // Never completes when the remote start-up never settles: the background then stays as the
    // scene built it, and the saved one is untouched.
    if (!_fireBaseRemoteConfig) co_return;
    const std::optional<std::int32_t> index = co_await (*_fireBaseRemoteConfig)->GetValueConfigBgDefault();
    // The remote default is for a player who has never chosen a background, and only when it was
    // read and names one of the catalogue; otherwise the saved background is shown.
    if (index && !_dataInGame->isChooseBackGround()) {
        // With 5 backgrounds, 0 to 4 are accepted, while 5 or -1 is logged and the record is left
        // alone.
        if (*index >= 0 && static_cast<std::size_t>(*index) < _themeBackGround.themeBackGround.size()) {
            _dataInGame->SetDefaultThemeBackGround(*index);
        } else {
            platform::Log::Error(platform::Cat("themes: the remote default background ", *index, " is not one of the ",
                                               _themeBackGround.themeBackGround.size(),
                                               " backgrounds; the saved background stays"));
        }
    }
    // Runs in each case that gets past the remote answer, also when no value was read, and takes
    // the index from the record instead of using the remote one directly.
    DoChangeThemeBackGround();
}

// With 4 entries, index 3 gives 3, while 4 and -1 give 0. A result is therefore a valid position,
// and callers only have to handle the empty catalogue.
std::optional<std::size_t> _ThemeInGame::IndexToShow(std::int32_t index, std::size_t catalogueSize,
                                                     const char* kind) const {
    if (catalogueSize == 0) return std::nullopt;
    if (index >= 0 && static_cast<std::size_t>(index) < catalogueSize) return static_cast<std::size_t>(index);
    // Every level build applies the themes again: one line per bad value is enough.
    if (!_loggedBadIndex.emplace(kind, index).second) return 0;
    // Reached the first time a pair of kind and index is seen: a bad index 9 for balls and a bad
    // index 9 for tubes give one line each.
    platform::Log::Error(platform::Cat("themes: the saved ", kind, " ", index, " is not one of the ", catalogueSize,
                                       " in the catalogue; the first one is shown"));
    return 0;
}

void _ThemeInGame::DoChangeThemeBall() {
    // Tested before the assert, so a call made while no level listens is harmless even before
    // injection.
    if (!DoActionChangeThemeBall) return;
    assert(_dataInGame && "theme component used before injection");
    if (auto index = IndexToShow(_dataInGame->indexThemeBall(), _themeBalls.size(), "ball theme"))
        DoActionChangeThemeBall(_themeBalls[*index]);
}

void _ThemeInGame::DoChangeThemeTube() {
    // The empty catalogue is ruled out here because CurrentSpriteTube would answer with an empty
    // sprite, which the level would then be handed as its new tube.
    if (!DoActionChangeThemeTube || _themeTube.themeTube.empty()) return;
    DoActionChangeThemeTube(CurrentSpriteTube());
}

platform::Sprite _ThemeInGame::CurrentSpriteTube() const {
    assert(_dataInGame && "theme component used before injection");
    auto index = IndexToShow(_dataInGame->indexThemeTube(), _themeTube.themeTube.size(), "tube theme");
    return index ? _themeTube.themeTube[*index] : platform::Sprite();
}

void _ThemeInGame::DoChangeThemeBackGround() {
    // Fetched at each use, because the remote answer can bring us here long after Start; without
    // an image nothing is changed or logged.
    platform::Image* image = _imageBg.get();
    if (!image) return;
    assert(_dataInGame && "theme component used before injection");
    const std::vector<platform::Sprite>& sprites = _themeBackGround.themeBackGround;
    if (auto index = IndexToShow(_dataInGame->indexThemeBackGround(), sprites.size(), "background"))
        image->set_sprite(sprites[*index].name());
}

bool _ThemeInGame::IsUserHasAllThemeBall() const {
    assert(_dataInGame && "theme component used before injection");
    return OwnsWholeCatalogue(_dataInGame->dataTheme().listThemeBallUsed, _themeBalls.size());
}

bool _ThemeInGame::IsUserHasAllThemeTube() const {
    assert(_dataInGame && "theme component used before injection");
    return OwnsWholeCatalogue(_dataInGame->dataTheme().listThemeTubeUsed, _themeTube.themeTube.size());
}

bool _ThemeInGame::IsUserHasAllThemeBackGround() const {
    assert(_dataInGame && "theme component used before injection");
    return OwnsWholeCatalogue(_dataInGame->dataTheme().listThemeBackGroundUsed,
                              _themeBackGround.themeBackGround.size());
}

// Counts distinct valid positions instead of comparing lengths. For a catalogue of 3, the owned
// list {0, 1, 1, 7} has four entries but only two count, so the answer is false; adding 2 makes it
// true.
bool _ThemeInGame::OwnsWholeCatalogue(const std::vector<std::int32_t>& owned, std::size_t catalogueSize) {
    std::vector<bool> seen(catalogueSize, false);
    std::size_t distinct = 0;
    for (std::int32_t index : owned) {
        // The range tests must stand before the lookup in seen, which has no entry for an index
        // such as 7 in a catalogue of 3.
        if (index < 0 || static_cast<std::size_t>(index) >= catalogueSize || seen[static_cast<std::size_t>(index)])
            continue;
        seen[static_cast<std::size_t>(index)] = true;
        ++distinct;
    }
    return distinct == catalogueSize;  // an empty catalogue leaves nothing to own
}

// Works on this component's own copy of the gift weights. It goes one way: a later call with isSet
// false does not bring a removed weight back.
void _ThemeInGame::SetConfigAgainDataRandomGiftWhenOpen(_TypeGift type, bool isSet) {
    if (!isSet) return;
    switch (type) {
        case _TypeGift::Ball: _dataConfigRandomGift.ratioReceivedBall = 0; break;
        case _TypeGift::Theme: _dataConfigRandomGift.ratioReceivedTheme = 0; break;
        case _TypeGift::Tube: _dataConfigRandomGift.ratioReceivedTube = 0; break;
        case _TypeGift::Coin: break;
    }
    // Must follow the change of weight, or the draw's range would still include the share just
    // removed: weights of 40, 30, 20 and 10 without the 40 add up to 60.
    _dataConfigRandomGift.CheckSumRatioWhenSetValue();
}
