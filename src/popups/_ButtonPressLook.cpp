#include "popups/_ButtonPressLook.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

void _ButtonPressLook::SetSprites(std::string normal, std::string pressed) {
    _spriteNormal = std::move(normal);
    _spritePressed = std::move(pressed);
}

void _ButtonPressLook::Awake() {
    if (auto* button = GetComponent<platform::Button>()) button->AddOnClick([this] { ShowPressed(); }, this);
}

void _ButtonPressLook::ShowPressed() {
    auto* image = GetComponent<platform::Image>();
    // A button showing another look (an aid already used) has no pressed look of its own.
    if (!image || image->sprite() != _spriteNormal) return;
    image->set_sprite(_spritePressed);
    platform::TweenManager& tweens = platform::Engine::Current().tweens();
    // A timer: the tween moves nothing and puts the normal sprite back when it ends, unless the
    // button has changed its look meanwhile.
    tweens.To(*this, [] { return 0.0f; }, [](float) {}, 1, kPressedSeconds).SetUpdate(true).OnComplete([image, this] {
        if (image->sprite() == _spritePressed) image->set_sprite(_spriteNormal);
    });
}
