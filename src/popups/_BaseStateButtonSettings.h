#pragma once
#include <array>

#include "platform/engine/Handle.h"
#include "platform/engine/2d/Sprite.h"
#include "popups/_SpriteButtonSettings.h"

namespace platform {
class Image;
}

// One switch of the settings popup: its icon and, on the icon's parent, its background, each
// showing the off or on look.
class _BaseStateButtonSettings {
public:
    _BaseStateButtonSettings(platform::Image* imageIcon, std::array<platform::Sprite, 2> sprites,
                             const _SpriteButtonSettings& sprite);

    // The icon takes its sprite's own size.
    void ChangeStateButton(bool isOn);

private:
    platform::Handle<platform::Image> _imageBtn;
    platform::Handle<platform::Image> _imageIcon;
    std::array<platform::Sprite, 2> _sprites;
    _SpriteButtonSettings _sprite;
};
