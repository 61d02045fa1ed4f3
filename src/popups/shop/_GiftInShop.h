#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Sequence.h"
#include "popups/shop/_TypeTabButtonShop.h"

class _AnimGiftPopupCompleteLevel;
class _DataInGame;
class _GiftBallShow;
class _GiftThemeShow;
class _GiftTubeShow;
class _PopupShop;
class _SoundInGame;
class _ThemeInGame;

// The shop's random gift: sells one unowned theme of the current page's kind for the page's
// price. A panel opens over the shop with a spinning halo and the gift box; the theme is drawn
// and owned at once and the coins are taken; 2 s later its picture shows, it is put in use and
// the page's list jumps to its row; the claim button closes the panel, shows the theme on the
// board or background and refreshes the page.
//
// A tap starts a gift only while none is open, the page's kind has a theme left to draw and
// the coins cover the price, so a double tap draws and charges once.
class _GiftInShop : public platform::Component {
public:
    static constexpr int kNumColumn = 3;
    static constexpr float kWaitShowGift = 2;
    static constexpr float kScaleBall = 2;
    static constexpr float kRotationTube = -10;

    _GiftInShop();
    ~_GiftInShop() override;

    // Template references.
    void SetTemplateParts(platform::GameObject* content, platform::GameObject* btnClaim, platform::GameObject* halo,
                          platform::AnimationPlayer* giftAnim, platform::Image* imageGift, _PopupShop* popupShop);

    void Inject(platform::Container& container) override;

    void OnClickBtnRandomGift();
    void OnClickBtnClaim();

    // The vertical scroll position that brings the row of cell index into view, for a list of
    // numLengthTheme cells in numColumn columns (at least 1): 1 for the first row, 0 for the
    // last, kept inside 0..1.
    static float GetValueFixPosScrollRect(int numLengthTheme, int numColumn, int index);

private:
    // Opens the panel over the shop for the theme drawn and bought.
    void EnableContent(std::int32_t index);
    platform::Sequence WaitRandom(_TypeTabButtonShop page, std::int32_t index);
    // Draws an unowned theme of the page's kind; none when the kind has none left.
    std::optional<std::int32_t> Pick(_TypeTabButtonShop page);
    void ShowImageGift(_TypeTabButtonShop page, std::int32_t index);

    platform::Handle<platform::GameObject> _content;
    platform::Handle<platform::GameObject> _btnClaim;
    platform::Handle<platform::GameObject> _halo;
    platform::Handle<platform::AnimationPlayer> _giftAnim;
    platform::Handle<platform::Image> _imageGift;
    platform::Handle<_PopupShop> _popupShop;
    _ThemeInGame* _themeInGame = nullptr;
    _DataInGame* _dataInGame = nullptr;
    _SoundInGame* _soundInGame = nullptr;
    std::unique_ptr<_AnimGiftPopupCompleteLevel> _animGift;
    std::unique_ptr<_GiftBallShow> _giftBallShow;
    std::unique_ptr<_GiftTubeShow> _giftTubeShow;
    std::unique_ptr<_GiftThemeShow> _giftThemeShow;
};
