#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/PressReleaseReader.h"

class _PopupShop;

// Inside the shop: turns a horizontal swipe into a page change (the finger moving left shows
// the next page) and refreshes the video cooldown's label every frame. A swipe is a press and a
// release at least limitSlideX apart across and at most limitSlideY apart up or down, in screen
// pixels; none counts while the random gift is open.
class _ScrollRectSlide : public platform::Component {
public:
    void SetDesignerData(_PopupShop* popupShop, float limitSlideX, float limitSlideY);

    void Update() override;
    void OnDisable() override { _pressRelease.Forget(); }

private:
    platform::Handle<_PopupShop> _popupShop;
    float _limitSlideY = 0;
    float _limitSlideX = 0;
    platform::Vec2 _posDown;
    platform::Vec2 _posUp;
    platform::PressReleaseReader _pressRelease;
};
