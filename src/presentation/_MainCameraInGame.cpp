/*
 * Fits the camera once at construction, then sets each level's size as that fitted size times a
 * zoom factor.
 */
#include "presentation/_MainCameraInGame.h"

_MainCameraInGame::_MainCameraInGame(platform::Camera& camera, const _DataUnitResizeCam& dataUnitResizeCam)
    : resizeCam(camera), _camera(&camera), _dataUnitResizeCam(dataUnitResizeCam) {
    // The fit must come before the size is read, or every later zoom would start from the unfitted
    // size.
    resizeCam.ResizeCam(resizeCam.GetSizeScreenDevice());
    _valueSizeCamResized = camera.orthographicSize();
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
