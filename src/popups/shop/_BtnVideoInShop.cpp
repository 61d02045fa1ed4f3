/*
 * Switches the video button between pressable and cooling down, driven by the seconds left.
 * SetStateButton changes the looks, while UpdateTimeCountDown uses _isSetState so that the end of
 * a cooldown switches the button on once, not each frame.
 */
#include "popups/shop/_BtnVideoInShop.h"

#include <cstdio>

#include "popups/shop/_ShopFade.h"

_BtnVideoInShop::_BtnVideoInShop(platform::Button& btnVideo, platform::Image& iconVideo, platform::Label& textCoin,
                                 platform::Image& iconCoin, platform::GameObject& timeCountdown)
    : _btnVideo(&btnVideo),
      _iconVideo(&iconVideo),
      _textCoin(&textCoin),
      _iconCoin(&iconCoin),
      _timeCountdown(&timeCountdown),
      _textTime(timeCountdown.childCount() > 0 ? timeCountdown.GetChild(0)->GetComponent<platform::Label>() : nullptr) {}

void _BtnVideoInShop::SetStateButton(bool isActive) {
    if (platform::Button* button = _btnVideo.get()) button->set_interactable(isActive);
    _ShopFade::SetAlpha({_iconVideo.get(), _iconCoin.get(), _textCoin.get()}, isActive ? 1 : kAlphaOff);
    if (platform::GameObject* countdown = _timeCountdown.get()) countdown->SetActive(!isActive);
    // Rearms the switch-on for the end of this cooldown.
    if (!isActive) _isSetState = false;
}

void _BtnVideoInShop::UpdateTimeCountDown(std::int32_t time) {
    if (time < 1 && !_isSetState) {
        SetStateButton(true);
        _isSetState = true;
        return;
    }
    if (platform::Label* label = _textTime.get()) label->set_text(FormatTime(time));
}

std::string _BtnVideoInShop::FormatTime(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[8];
    // 3725 seconds give 62 minutes, 62 % 60 = 2, and 5 seconds: "02:05". Both parts stay within
    // 0..59, so the text fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}
