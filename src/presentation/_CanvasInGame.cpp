/*
 * Fits the canvas scaler to the screen and records the canvas size. Inject supplies the camera
 * and, where bound, the heads-up display; Awake chooses the scaler's match; Start then reads the
 * size and passes the canvas's vertical scale to the display.
 */
#include "presentation/_CanvasInGame.h"

#include "board/_UiInGamePlay.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "presentation/_MainCameraInGame.h"

void _CanvasInGame::Inject(platform::Container& container) {
    // The heads-up display is a scene component of its own; a scene without one still fits its canvas.
    if (container.HasBinding<_UiInGamePlay>()) _uiInGamePlay = &container.Resolve<_UiInGamePlay>();
    _cameraInGame = &container.Resolve<_MainCameraInGame>();
}

float _CanvasInGame::ResizeCanvas() const {
    const platform::Rect safeArea = platform::Screen::safeArea();
    // Written as a negation so that a height that is not a number is caught too, before the
    // division.
    if (!(safeArea.height > 0)) return 0;
    // For example, 1080 x 2160 gives 0.5 / 1.125, about 0.44.
    return safeArea.width / safeArea.height / kMatchPerRatio;
}

void _CanvasInGame::Awake() {
    auto* scaler = GetComponent<platform::CanvasScaler>();
    if (!scaler) {
        platform::Log::Error(platform::Cat("canvas \"", gameObject().name(), "\" has no canvas scaler to fit"));
        return;
    }
    // Pads skip the ratio and match by height alone. Without a camera the ratio is used.
    if (_cameraInGame && _cameraInGame->resizeCam.isPad) {
        scaler->set_matchWidthOrHeight(1);
        return;
    }
    const platform::Rect safeArea = platform::Screen::safeArea();
    if (!(safeArea.width > 0 && safeArea.height > 0)) {
        platform::Log::Warning(platform::Cat("canvas fit skipped: the safe area is ", safeArea.width, " x ",
                                             safeArea.height, " pixels"));
        // The scaler keeps the match it already had.
        return;
    }
    scaler->set_matchWidthOrHeight(ResizeCanvas());
}

void _CanvasInGame::Start() {
    const auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::Rect size = rect->rect();
    _widthCanvas = size.width;
    _heightCanvas = size.height;
    if (_UiInGamePlay* ui = _uiInGamePlay.get()) ui->SetPosCoinsAgainFollowScaleCanvas(transform().localScale().y);
}
