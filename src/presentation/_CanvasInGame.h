#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class _MainCameraInGame;
class _UiInGamePlay;

// On the UI canvas: sets how its scaler follows the screen shape when created, and publishes the
// canvas size when it starts, for the popups that slide across it. When the window changes shape
// it fits the camera, the scaler and the level's zoom again.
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
    void Update() override;

private:
    void FitScaler();
    void PublishSize();
    void KeepDisplayPortrait();

    static constexpr float kMatchPerRatio = 1.125f;  // twice the 9:16 ratio
    static constexpr float kPortraitWidthPerHeight = 0.5625f;  // 9:16

    float _heightCanvas = 0;
    float _widthCanvas = 0;
    platform::Rect _fittedSafeArea;
    platform::Handle<_UiInGamePlay> _uiInGamePlay;
    _MainCameraInGame* _cameraInGame = nullptr;
};
