/*
 * Runs the shop's random gift from the tap to the claim. A tap draws a theme for the current page,
 * passes it through the shop's coin step and opens the gift view; after a wait the sequence shows
 * the picture and stores the theme as equipped. The claim closes the view, applies the page's
 * theme and refreshes its list. The shop's _isOpeningPopupGift is true from opening to claim,
 * which keeps a second draw out and lets a claim in.
 */
#include "popups/shop/_GiftInShop.h"

#include <algorithm>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/WaitForSeconds.h"
#include "popups/_AnimGiftPopupCompleteLevel.h"
#include "popups/_GiftBallShow.h"
#include "popups/_GiftThemeShow.h"
#include "popups/_GiftTubeShow.h"
#include "popups/shop/_ICreateContentable.h"
#include "popups/shop/_PopupShop.h"
#include "popups/shop/_ThemeKindInShop.h"
#include "presentation/_SoundInGame.h"

namespace {
// Theme leaves the switch for the final return, so a value outside the three pages also counts as
// Theme.
_TypeGift GiftKindOf(_TypeTabButtonShop page) {
    switch (page) {
        case _TypeTabButtonShop::Ball: return _TypeGift::Ball;
        case _TypeTabButtonShop::Tube: return _TypeGift::Tube;
        case _TypeTabButtonShop::Theme: break;
    }
    return _TypeGift::Theme;
}

}  // namespace

// Defined here, where the included headers make the owned animation and show types complete, as
// their deletion through unique_ptr requires.
_GiftInShop::_GiftInShop() = default;
_GiftInShop::~_GiftInShop() = default;

void _GiftInShop::SetTemplateParts(platform::GameObject* content, platform::GameObject* btnClaim,
                                   platform::GameObject* halo, platform::AnimationPlayer* giftAnim,
                                   platform::Image* imageGift, _PopupShop* popupShop) {
    _content = content;
    _btnClaim = btnClaim;
    _halo = halo;
    _giftAnim = giftAnim;
    _imageGift = imageGift;
    _popupShop = popupShop;
}

void _GiftInShop::Inject(platform::Container& container) {
    _themeInGame = &container.Resolve<_ThemeInGame>();
    _dataInGame = &container.Resolve<_DataInGame>();
    _soundInGame = &container.Resolve<_SoundInGame>();
}

void _GiftInShop::OnClickBtnRandomGift() {
    _PopupShop* shop = _popupShop.get();
    if (!shop || shop->_isOpeningPopupGift) return;
    const _TypeTabButtonShop page = shop->typeTabCurrentShop();
    if (_ThemeKindInShop::HasAll(page, *_themeInGame) || !shop->IsNumCoinEnoughToRandom()) return;
    // Drawn before the coin step, so a draw that finds nothing returns without reaching it.
    const std::optional<std::int32_t> index = Pick(page);
    if (!index) {
        platform::Log::Error("shop: the random gift found no theme left to draw");
        return;
    }
    const _TypeGift kind = GiftKindOf(page);
    // The shop's coin step is an argument of this call, so it runs first and its result goes into
    // the new draw configuration.
    _themeInGame->SetConfigAgainDataRandomGiftWhenOpen(kind, shop->DoActionSetNumCoinWhenClickRandom(kind, *index));
    EnableContent(*index);
}

// Uses the shop without a null check; the caller has already made one.
void _GiftInShop::EnableContent(std::int32_t index) {
    _PopupShop* shop = _popupShop.get();
    shop->_isOpeningPopupGift = true;
    if (!_animGift) _animGift = std::make_unique<_AnimGiftPopupCompleteLevel>(_giftAnim.get(), _btnClaim.get());
    if (_content) _content->SetActive(true);
    if (_halo) {
        _halo->transform().set_localEulerAngles({});
        // Loops without end until OnClickBtnClaim kills it. Incremental loops go on from where the
        // last one ended, so the halo does not jump back after each quarter turn.
        platform::Engine::Current()
            .tweens()
            .Rotate(_halo->transform(), 90, 1)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Incremental);
    }
    _animGift->RunAnimOpenGiftInShop();
    // The page is passed by value, so the sequence keeps the page of the draw whatever the shop
    // shows after the wait.
    platform::RunSequence(WaitRandom(shop->typeTabCurrentShop(), index));
    _soundInGame->PlaySound(_TypeSound::OpenRewardGift);
}

platform::Sequence _GiftInShop::WaitRandom(_TypeTabButtonShop page, std::int32_t index) {
    co_await platform::WaitForSeconds(kWaitShowGift);
    ShowImageGift(page, index);
    _ThemeKindInShop::SetEquipped(page, *_dataInGame, index);
    // The handle is read again after the wait because the shop may have gone in the meantime.
    if (_PopupShop* shop = _popupShop.get())
        shop->FixPosScrollRect(GetValueFixPosScrollRect(
            static_cast<int>(_ThemeKindInShop::CatalogueLength(page, *_themeInGame)), kNumColumn, index));
}

// Each show object is made on the first draw of its kind and kept for later ones. An empty result
// means that no theme could be drawn.
std::optional<std::int32_t> _GiftInShop::Pick(_TypeTabButtonShop page) {
    switch (page) {
        case _TypeTabButtonShop::Ball:
            if (!_giftBallShow) _giftBallShow = std::make_unique<_GiftBallShow>(*_dataInGame, *_themeInGame);
            return _giftBallShow->GetRandomIdThemeBall();
        case _TypeTabButtonShop::Tube:
            if (!_giftTubeShow) _giftTubeShow = std::make_unique<_GiftTubeShow>(*_dataInGame, *_themeInGame);
            return _giftTubeShow->GetIndexRandomThemTube();
        case _TypeTabButtonShop::Theme: break;
    }
    if (!_giftThemeShow) _giftThemeShow = std::make_unique<_GiftThemeShow>(*_dataInGame, *_themeInGame);
    return _giftThemeShow->GetIndexRandomThemeBackGround();
}

void _GiftInShop::ShowImageGift(_TypeTabButtonShop page, std::int32_t index) {
    platform::Image* image = _imageGift.get();
    if (!image) return;
    platform::Transform& pose = image->transform();
    platform::Sprite sprite;
    switch (page) {
        case _TypeTabButtonShop::Ball:
            sprite = _ThemeKindInShop::ItemBallAt(*_themeInGame, index);
            // The image is reused for every gift; this scale stays on it until the claim sets it
            // back to 1.
            pose.set_localScale({kScaleBall, kScaleBall, kScaleBall});
            break;
        case _TypeTabButtonShop::Tube:
            sprite = _ThemeKindInShop::SpriteAt(_themeInGame->ThemeTube().themeTube, index);
            pose.set_localEulerAngles({0, 0, kRotationTube});
            break;
        case _TypeTabButtonShop::Theme:
            sprite = _ThemeKindInShop::SpriteAt(_themeInGame->themeBackGround().itemThemBg, index);
            // Takes off the turn that an earlier tube gift may have left on the image.
            pose.set_localEulerAngles({});
            break;
    }
    image->gameObject().SetActive(true);
    image->set_sprite(sprite.name());
    if (auto* rect = image->GetComponent<platform::RectTransform>()) rect->set_sizeDelta(sprite.pixelSize());  // native size
}

void _GiftInShop::OnClickBtnClaim() {
    _PopupShop* shop = _popupShop.get();
    // A second tap on claim ends here, since the first one cleared the flag.
    if (!shop || !shop->_isOpeningPopupGift) return;
    if (_halo) {
        // The tween goes before the reset; left running, it would turn the halo away from zero
        // again.
        platform::Engine::Current().tweens().Kill(_halo->transform());
        _halo->transform().set_localEulerAngles({});
    }
    for (auto* object : {_content.get(), _btnClaim.get()})
        if (object) object->SetActive(false);
    if (platform::Image* image = _imageGift.get()) {
        image->gameObject().SetActive(false);
        image->transform().set_localScale({1, 1, 1});
    }
    const _TypeTabButtonShop page = shop->typeTabCurrentShop();
    _ThemeKindInShop::Apply(page, *_themeInGame);
    // The whole list is refreshed because more than one cell can change: the won theme comes into
    // use and the one used before does not stay so.
    if (platform::GameObject* list = shop->GetContentView(page))
        if (auto* content = list->GetComponent<_ICreateContentable>()) content->LoadStateThemeWhenEnable();
    shop->SetActiveButtonRandom();
    shop->_isOpeningPopupGift = false;
}

// Gives the vertical scroll position of the row that holds index. With 20 themes in 3 columns
// there are 7 rows; index 10 is in row 3, counted from 0, which gives 1 - 3/6 = 0.5. An index
// outside the list is clamped to its first or last theme, and a column count below 1 is taken as
// 1. An empty list or a single row gives 1, which also avoids dividing by zero.
float _GiftInShop::GetValueFixPosScrollRect(int numLengthTheme, int numColumn, int index) {
    numColumn = std::max(1, numColumn);
    if (numLengthTheme <= 0) return 1;
    const int rows = numLengthTheme / numColumn + (numLengthTheme % numColumn != 0 ? 1 : 0);
    const int row = std::clamp(index, 0, numLengthTheme - 1) / numColumn;
    // The first row at the top (1), the last at the bottom (0).
    return rows <= 1 ? 1.0f : 1.0f - static_cast<float>(row) / static_cast<float>(rows - 1);
}
