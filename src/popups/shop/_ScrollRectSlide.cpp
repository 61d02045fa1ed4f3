/*
 * Reads the pointer once per frame, turns a finished press and release into a page change on the
 * shop, and keeps the video countdown current even when no swipe is made.
 */
#include "popups/shop/_ScrollRectSlide.h"

#include <cmath>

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
    // The release of a press made before the shop showed is no swipe.
    if (!_pressRelease.Read(pointer, _posDown, _posUp)) return;
    if (shop->_isOpeningPopupGift) return;
    if (std::abs(_posDown.x - _posUp.x) < _limitSlideX || std::abs(_posDown.y - _posUp.y) > _limitSlideY) return;
    // A press at x 500 released at 300 gives true, the next page.
    shop->ChangeTabContentWhenSlide(!(_posDown.x < _posUp.x));
}
