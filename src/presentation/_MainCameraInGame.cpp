#include "presentation/_MainCameraInGame.h"

#include <algorithm>

#include "platform/engine/Screen.h"

_MainCameraInGame::_MainCameraInGame(platform::Camera& camera, const _DataUnitResizeCam& dataUnitResizeCam)
    : resizeCam(camera), _camera(&camera), _dataUnitResizeCam(dataUnitResizeCam), _designerSize(camera.orthographicSize()) {
    FitToScreenAgain();
}

void _MainCameraInGame::FitToScreenAgain() {
    platform::Camera* camera = _camera.get();
    if (!camera) return;
    camera->set_orthographicSize(_designerSize);
    resizeCam = _ResizeCam(*camera);  // reads the safe area as it is now
    resizeCam.ResizeCam(resizeCam.GetSizeScreenDevice());
    _valueSizeCamResized = camera->orthographicSize();
}

float _MainCameraInGame::GetDeltaResizeCam(std::int32_t numTube, std::int32_t maxNumBallInTube) const {
    if (maxNumBallInTube <= 4 && numTube < _dataUnitResizeCam.numTubeUnitDefautl) return _dataUnitResizeCam.unitDefault;
    // Five balls give unit1 whatever the tube count.
    if (maxNumBallInTube == 5 || numTube < _dataUnitResizeCam.numTubeUnit1) return _dataUnitResizeCam.unit1;
    return kZoomLarge;
}

void _MainCameraInGame::ResizeCamWhenARowHasMoreThanSevenTube(std::int32_t numTube, std::int32_t maxNumBallInTube) {
    if (platform::Camera* camera = _camera.get())
        camera->set_orthographicSize(_valueSizeCamResized * GetDeltaResizeCam(numTube, maxNumBallInTube));
}

// The view is linear in the orthographic size around the camera's position: a screen row r pixels
// above the centre shows the world r / (height / 2) x size above the camera, and a column c
// pixels right of it the world c / (height / 2) x size to its right.
void _MainCameraInGame::FitBoardIntoScreenBand(platform::Rect boardWorld, platform::Rect bandScreen) {
    platform::Camera* camera = _camera.get();
    const float halfHeight = static_cast<float>(platform::Screen::height()) / 2;
    const float halfWidth = static_cast<float>(platform::Screen::width()) / 2;
    if (!camera || !(halfHeight > 0 && halfWidth > 0)) return;
    const float shareUp = (halfHeight - bandScreen.y) / halfHeight;
    const float shareDown = (bandScreen.y + bandScreen.height - halfHeight) / halfHeight;
    const float shareLeft = (halfWidth - bandScreen.x) / halfHeight;
    const float shareRight = (bandScreen.x + bandScreen.width - halfWidth) / halfHeight;
    if (!(shareUp > 0 && shareDown > 0 && shareLeft > 0 && shareRight > 0)) return;
    const platform::Vec3 centre = camera->transform().position();
    const float up = boardWorld.y + boardWorld.height + kBoardMargin - centre.y;
    const float down = centre.y - (boardWorld.y - kBoardMargin);
    const float left = centre.x - (boardWorld.x - kBoardMargin);
    const float right = boardWorld.x + boardWorld.width + kBoardMargin - centre.x;
    const float size = std::max({camera->orthographicSize(), up / shareUp, down / shareDown, left / shareLeft,
                                 right / shareRight});
    camera->set_orthographicSize(size);
}
