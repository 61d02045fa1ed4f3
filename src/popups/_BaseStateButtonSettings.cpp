/*
 * Shows a settings switch as on or off by swapping sprites on its icon and on the background
 * behind it. Both sprite pairs hold off at 0 and on at 1.
 */
#include "popups/_BaseStateButtonSettings.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

_BaseStateButtonSettings::_BaseStateButtonSettings(platform::Image* imageIcon, std::array<platform::Sprite, 2> sprites,
                                                   const _SpriteButtonSettings& sprite)
    : _imageIcon(imageIcon), _sprites(std::move(sprites)), _sprite(sprite) {
    // The background is looked up once, here, so the icon must already sit under its button when
    // this object is made.
    platform::GameObject* parent = imageIcon ? imageIcon->gameObject().parent() : nullptr;
    _imageBtn = parent ? parent->GetComponent<platform::Image>() : nullptr;
}

void _BaseStateButtonSettings::ChangeStateButton(bool isOn) {
    const platform::Sprite& icon = _sprites[isOn ? 1 : 0];
    if (platform::Image* image = _imageIcon.get()) {
        image->set_sprite(icon.name());
        if (auto* rect = image->GetComponent<platform::RectTransform>()) rect->set_sizeDelta(icon.pixelSize());
    }
    if (platform::Image* background = _imageBtn.get()) background->set_sprite(_sprite.spritesButton[isOn ? 1 : 0].name());
}
