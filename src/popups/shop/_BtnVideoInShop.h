#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

// The looks of the shop's video button and its cooldown: while it cools down the button cannot
// be pressed, its parts show faded and the time left counts down on the countdown object's label.
class _BtnVideoInShop {
public:
    static constexpr float kAlphaOff = 0.5f;

    _BtnVideoInShop(platform::Button& btnVideo, platform::Image& iconVideo, platform::Label& textCoin,
                    platform::Image& iconCoin, platform::GameObject& timeCountdown);

    void SetStateButton(bool isActive);
    // Called every frame while the shop shows, with the cooldown's seconds left: switches the
    // button on once when the cooldown has ended, else shows the time left.
    void UpdateTimeCountDown(std::int32_t time);

    // Seconds as minutes and seconds, "mm:ss"; whole hours are left out.
    static std::string FormatTime(std::int32_t seconds);

private:
    platform::Handle<platform::Button> _btnVideo;
    platform::Handle<platform::Image> _iconVideo;
    platform::Handle<platform::Label> _textCoin;
    platform::Handle<platform::Image> _iconCoin;
    platform::Handle<platform::GameObject> _timeCountdown;
    platform::Handle<platform::Label> _textTime;
    bool _isSetState = false;
};
