#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class _MainCameraInGame;
class _UiInGamePlay;

// On the UI canvas: sets how its scaler follows the screen shape when created, and publishes the
// canvas size when it starts, for the popups that slide across it.
class _CanvasInGame : public platform::Component {
public:
    float widthCanvas() const { return _widthCanvas; }
    float heightCanvas() const { return _heightCanvas; }

    // The scaler's match for the safe area: 0.5 on a 9:16 screen, less on narrower ones; 0 for a
    // safe area without height.
    float ResizeCanvas() const;

    void Inject(platform::Container& container) override;
    void Awake() override;
    void Start() override;

private:
    static constexpr float kMatchPerRatio = 1.125f;  // twice the 9:16 ratio

    float _heightCanvas = 0;
    float _widthCanvas = 0;
    platform::Handle<_UiInGamePlay> _uiInGamePlay;
    _MainCameraInGame* _cameraInGame = nullptr;
};
