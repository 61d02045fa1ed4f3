/*
 * Slides the popup's parts in from the sides and out again by tweening their local x. The
 * constructor parks and hides them, RunAnimShowObject activates them and brings them in group by
 * group, and RunAnimObjectOutCanvas sends them back to the same StartX positions. The show
 * coroutine uses this object by reference across its waits, so the object must live until it ends.
 */
#include "popups/_AnimPopupCompleteLevel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Owner.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"

_AnimPopupCompleteLevel::_AnimPopupCompleteLevel(platform::RectTransform* parentLevel,
                                                 platform::RectTransform* textAwesome,
                                                 platform::RectTransform* imageBannerTop,
                                                 platform::RectTransform* imageBannerCoin,
                                                 platform::RectTransform* infoCoin, platform::RectTransform* btnFreeGift,
                                                 platform::RectTransform* btnNextLevel, float widthCanvas)
    : _parts{parentLevel, textAwesome, imageBannerTop, imageBannerCoin, infoCoin, btnFreeGift, btnNextLevel},
      _widthSafeArea(widthCanvas) {
    SetPosStartForGameObject();
}

// With a width of 1080, the coin banner and next button start at 1080, the top banner
// kBannerTopExtra further right, and the rest at -1080.
float _AnimPopupCompleteLevel::StartX(Part part) const {
    const float w = _widthSafeArea;
    switch (part) {
        case BannerTop: return w + kBannerTopExtra;
        case BannerCoin:
        case BtnNextLevel: return w;
        default: return -w;
    }
}

void _AnimPopupCompleteLevel::MoveX(Part part, float x, float duration) {
    platform::RectTransform* rect = _parts[part].get();
    // A part that is null or destroyed is skipped, so callers can loop over all parts without
    // checking.
    if (!rect) return;
    platform::Engine::Current().tweens().MoveLocalX(rect->transform(), x, duration);
}

void _AnimPopupCompleteLevel::SetPosStartForGameObject() {
    // A duration of 0 writes the position within the call, so the parts are already parked when
    // they are hidden below.
    for (int p = 0; p < kParts; ++p) MoveX(Part(p), StartX(Part(p)), 0);
    for (auto& part : _parts)
        if (platform::RectTransform* rect = part.get()) rect->gameObject().SetActive(false);
}

void _AnimPopupCompleteLevel::RunAnimObjectOutCanvas() {
    // Leaving takes half as long as entering. The parts stay active afterwards, only moved aside.
    for (int p = 0; p < kParts; ++p) MoveX(Part(p), StartX(Part(p)), _duration / 2);
}

void _AnimPopupCompleteLevel::RunAnimShowObject(bool isActiveGift) {
    platform::RectTransform* anchor = _parts[BtnNextLevel].get();
    // The button's object owns the coroutine, so without it nothing is shown at all.
    if (!anchor) return;
    platform::RunSequence(WaitShowObject(anchor->gameObject(), *this, isActiveGift));
}

// Owned by the next button's object: the popup that owns this object owns that button too.
platform::Sequence _AnimPopupCompleteLevel::WaitShowObject(platform::Owner, _AnimPopupCompleteLevel& anim,
                                                           bool isActiveGift) {
    for (auto& part : anim._parts)
        if (platform::RectTransform* rect = part.get()) rect->gameObject().SetActive(true);
    anim.ControlAnimBannerTop(isActiveGift);
    // The zero waits only separate the groups; no group waits for the slide before it to finish.
    co_await platform::WaitForSeconds(0);
    anim.ControlAnimCoinPlus();
    co_await platform::WaitForSeconds(0);
    anim.ControlAnimButton(isActiveGift);
}

void _AnimPopupCompleteLevel::ControlAnimBannerTop(bool isActiveGift) {
    // Just one of these two slides in. The other is active too, but stays at its start position on
    // the left.
    MoveX(isActiveGift ? TextAwesome : ParentLevel, 0, _duration);
    MoveX(BannerTop, 0, _duration);
}

void _AnimPopupCompleteLevel::ControlAnimCoinPlus() {
    for (Part part : {BannerCoin, InfoCoin}) {
        if (platform::RectTransform* rect = _parts[part].get()) rect->gameObject().SetActive(true);
        MoveX(part, 0, _duration);
    }
}

void _AnimPopupCompleteLevel::ControlAnimButton(bool isActiveGift) {
    if (isActiveGift) {
        // With a width of 1080 the buttons stop at -270 and 270, side by side about the centre.
        // Without a gift the next button takes the centre alone and the free gift button is not
        // moved.
        MoveX(BtnFreeGift, -_widthSafeArea / 4, _duration);
        MoveX(BtnNextLevel, _widthSafeArea / 4, _duration);
    } else {
        MoveX(BtnNextLevel, 0, _duration);
    }
}

void _AnimPopupCompleteLevel::DoHideBtnWhenOpenVideoGetGift() {
    // These are the StartX positions of both buttons, set at once. The buttons stay active, so
    // ControlAnimButton can slide them in again.
    MoveX(BtnFreeGift, -_widthSafeArea, 0);
    MoveX(BtnNextLevel, _widthSafeArea, 0);
}

void _AnimPopupCompleteLevel::DoShowBtnWhenCompleteVideoGetGift(bool isTypeGiftIsCoin) {
    // The flag is inverted: a coin gift brings back the next button alone, while another gift type
    // brings back both.
    ControlAnimButton(!isTypeGiftIsCoin);
}
