#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

// The looks of the shop's random-gift button: its first child is the icon, its second the cost
// label, its third the coin image; they show faded while the button cannot be pressed.
class _ButtonRandomGift {
public:
    static constexpr float kAlphaOff = 0.3f;

    explicit _ButtonRandomGift(platform::GameObject& buttonRandom);

    void SetStateButton(bool isActive);

private:
    platform::Handle<platform::Button> _buttonRandom;
    platform::Handle<platform::Image> _imageIcon;
    platform::Handle<platform::Label> _textCost;
    platform::Handle<platform::Image> _imageCoin;
};
