#pragma once
#include <array>
#include <optional>

#include "platform/di/Lazy.h"
#include "platform/engine/2d/Sprite.h"
#include "popups/_BasePopup.h"
#include "popups/_BaseStateButtonSettings.h"
#include "popups/_SpriteButtonSettings.h"

namespace platform {
class Button;
class Image;
}  // namespace platform
class _PopupInGame;
class _VibratorInGame;

// The settings: sound and vibration switches, saved and applied as they are switched, and the
// ways on to the rating popup and level select.
class _PopupSettings : public _BasePopup {
public:
    struct Views {
        platform::Image* iconSound = nullptr;
        platform::Image* iconVibrate = nullptr;
        platform::Button* btnSound = nullptr;
        platform::Button* btnVibrate = nullptr;
        platform::Button* btnRate = nullptr;
        platform::Button* btnLevel = nullptr;
        platform::Button* btnClose = nullptr;
    };
    struct Sprites {
        _SpriteButtonSettings spriteButtonSettings;
        std::array<platform::Sprite, 2> spritesStateSound;
        std::array<platform::Sprite, 2> spritesStateVibrate;
    };

    // Set by the template before the popup first opens.
    void SetViews(const Views& views, const Sprites& sprites);

    void Inject(platform::Container& container) override;

    void OnClickBtnSound();
    void OnClickBtnVibrate();
    void OnClickBtnRate();
    void OnClickBtnLevel();
    void OnClickBtnClose();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::optional<_BaseStateButtonSettings> _stateBtnSound;
    std::optional<_BaseStateButtonSettings> _stateBtnVibrate;
    Views _views;
    Sprites _sprites;
    _VibratorInGame* _vibrator = nullptr;
    platform::Lazy<_PopupInGame> _popupInGame;
};
