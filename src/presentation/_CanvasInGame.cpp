#include "presentation/_CanvasInGame.h"

#include <algorithm>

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
    FitScaler();
    _fittedSafeArea = platform::Screen::safeArea();
}

void _CanvasInGame::FitScaler() {
    auto* scaler = GetComponent<platform::CanvasScaler>();
    if (!scaler) {
        platform::Log::Error(platform::Cat("canvas \"", gameObject().name(), "\" has no canvas scaler to fit"));
        return;
    }
    if (_cameraInGame && _cameraInGame->resizeCam.isPad) {
        scaler->set_matchWidthOrHeight(1);
        return;
    }
    const platform::Rect safeArea = platform::Screen::safeArea();
    if (!(safeArea.width > 0 && safeArea.height > 0)) {
        platform::Log::Warning(platform::Cat("canvas fit skipped: the safe area is ", safeArea.width, " x ",
                                             safeArea.height, " pixels"));
        return;
    }
    scaler->set_matchWidthOrHeight(ResizeCanvas());
}

void _CanvasInGame::Start() {
    PublishSize();
    if (_UiInGamePlay* ui = _uiInGamePlay.get()) ui->SetPosCoinsAgainFollowScaleCanvas(transform().localScale().y);
}

void _CanvasInGame::PublishSize() {
    const auto* rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::Rect size = rect->rect();
    _widthCanvas = size.width;
    _heightCanvas = size.height;
    KeepDisplayPortrait();
}

// On a screen wider than the portrait shape the display keeps its portrait layout, centred, and
// the board's fit (which reads where the display's parts are) follows it.
void _CanvasInGame::KeepDisplayPortrait() {
    _UiInGamePlay* ui = _uiInGamePlay.get();
    auto* rect = ui ? ui->GetComponent<platform::RectTransform>() : nullptr;
    if (!rect) return;
    const float width = std::min(_widthCanvas, _heightCanvas * kPortraitWidthPerHeight);
    rect->set_anchorMin({0.5f, 0});
    rect->set_anchorMax({0.5f, 1});
    rect->set_sizeDelta({width, 0});
    rect->set_anchoredPosition({0, 0});
}

// A resized window: the camera, the canvas and the level's zoom are fitted again to its new shape.
void _CanvasInGame::Update() {
    const platform::Rect safeArea = platform::Screen::safeArea();
    if (safeArea == _fittedSafeArea || !(safeArea.width > 0 && safeArea.height > 0)) return;
    _fittedSafeArea = safeArea;
    if (_cameraInGame) _cameraInGame->FitToScreenAgain();
    FitScaler();
    PublishSize();
    if (_UiInGamePlay* ui = _uiInGamePlay.get())
        if (const auto& refit = ui->actionResizeCamWhenReplay()) refit();
}
