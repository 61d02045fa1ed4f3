/*
 * Runs once per frame: refreshes the countdown, remembers where a press began and, on its release,
 * compares the two points to decide whether the shop changes page.
 */
#include "popups/shop/_ScrollRectSlide.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "popups/shop/_PopupShop.h"

void _ScrollRectSlide::SetDesignerData(_PopupShop* popupShop, float limitSlideX, float limitSlideY) {
    _popupShop = popupShop;
    _limitSlideX = limitSlideX;
    _limitSlideY = limitSlideY;
}

void _ScrollRectSlide::Update() {
    _PopupShop* shop = _popupShop.get();
    if (!shop) return;
    shop->UpdateTimeCountDown();
    const platform::Input::Pointer& pointer = platform::Engine::Current().input().pointer();
    if (pointer.pressedThisFrame) {
        _posDown = pointer.pressPosition;
        _isPressSeen = true;
    }
    // The release of a press made before the shop showed (the press that opened it) is no swipe.
    if (!pointer.releasedThisFrame || !std::exchange(_isPressSeen, false)) return;
    _posUp = pointer.position;
    if (shop->_isOpeningPopupGift) return;
    // With limits of 120 across and 160 up or down, a drag from x 500 to x 300 that drifts 40
    // passes and shows the next page; a drift of 161 is refused.
    if (std::abs(_posDown.x - _posUp.x) < _limitSlideX || std::abs(_posDown.y - _posUp.y) > _limitSlideY) return;
    shop->ChangeTabContentWhenSlide(!(_posDown.x < _posUp.x));
}
