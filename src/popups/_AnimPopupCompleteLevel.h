#pragma once
#include <array>

#include "platform/engine/Handle.h"
#include "platform/tasks/Owner.h"
#include "platform/tasks/Sequence.h"

namespace platform {
class RectTransform;
}

// Slides the level-complete popup's parts horizontally into and out of the canvas: the level
// number's group or the full-bar label, the top banner, the coin banner and coin info, and the
// free-gift and next buttons. Between openings the parts wait outside the canvas, hidden.
class _AnimPopupCompleteLevel {
public:
    static constexpr float kDuration = 0.3f;
    static constexpr float kBannerTopExtra = 200;

    _AnimPopupCompleteLevel(platform::RectTransform* parentLevel, platform::RectTransform* textAwesome,
                            platform::RectTransform* imageBannerTop, platform::RectTransform* imageBannerCoin,
                            platform::RectTransform* infoCoin, platform::RectTransform* btnFreeGift,
                            platform::RectTransform* btnNextLevel, float widthCanvas);

    // Every part to its start at once, then hidden.
    void SetPosStartForGameObject();
    // Every part back to its start over half the slide time; they stay shown.
    void RunAnimObjectOutCanvas();
    // Shows the parts and slides in the top, then the coin parts, then the buttons, on three
    // consecutive updates; with a gift the full-bar label and both buttons come in.
    void RunAnimShowObject(bool isActiveGift);
    void ControlAnimCoinPlus();
    void DoHideBtnWhenOpenVideoGetGift();
    void DoShowBtnWhenCompleteVideoGetGift(bool isTypeGiftIsCoin);

private:
    enum Part { ParentLevel, TextAwesome, BannerTop, BannerCoin, InfoCoin, BtnFreeGift, BtnNextLevel, kParts };

    float StartX(Part part) const;
    void MoveX(Part part, float x, float duration);
    void ControlAnimBannerTop(bool isActiveGift);
    void ControlAnimButton(bool isActiveGift);
    static platform::Sequence WaitShowObject(platform::Owner owner, _AnimPopupCompleteLevel& anim, bool isActiveGift);

    std::array<platform::Handle<platform::RectTransform>, kParts> _parts;
    float _widthSafeArea;
    float _duration = kDuration;
};
