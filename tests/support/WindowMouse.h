#pragma once
#include <SDL.h>

#include "platform/backend/GameWindow.h"
#include "platform/core/Math.h"
#include "platform/engine/Input.h"

// A left-button click (a press and its release) at a window point, queued as SDL events and read
// by the window into the engine's input, as a player's click is. False when the window reports it was closed.
inline bool ClickWindow(platform::GameWindow& window, platform::Input& input, platform::Vec2 at) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<int>(at.x);
    press.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&press);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&release);
    return window.PumpEvents(input);
}
