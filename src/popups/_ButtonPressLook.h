#pragma once
#include <string>

#include "platform/engine/Component.h"

// The pressed look of a button: each press shows the pressed sprite on the button's image for a
// moment, on unscaled time so it also shows while the game is paused.
class _ButtonPressLook : public platform::Component {
public:
    static constexpr float kPressedSeconds = 0.12f;

    void SetSprites(std::string normal, std::string pressed);
    void Awake() override;

private:
    void ShowPressed();

    std::string _spriteNormal;
    std::string _spritePressed;
};
