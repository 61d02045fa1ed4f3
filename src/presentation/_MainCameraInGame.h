#pragma once
#include <cstdint>

#include "platform/engine/Handle.h"
#include "platform/engine/2d/Camera.h"
#include "presentation/_DataUnitResizeCam.h"
#include "presentation/_ResizeCam.h"

// The board's camera: fitted to the screen once when made, then zoomed out per level from that
// fitted size (never from the previous level's zoom).
class _MainCameraInGame {
public:
    _MainCameraInGame(platform::Camera& camera, const _DataUnitResizeCam& dataUnitResizeCam);
    _MainCameraInGame(const _MainCameraInGame&) = delete;
    _MainCameraInGame& operator=(const _MainCameraInGame&) = delete;

    // Fits the camera again, from its designer size, to the screen as it is now (a resized window);
    // the level's zoom is then to be applied again.
    void FitToScreenAgain();

    // The zoom factor of a level with numTube tubes holding up to maxNumBallInTube balls each.
    float GetDeltaResizeCam(std::int32_t numTube, std::int32_t maxNumBallInTube) const;
    void ResizeCamWhenARowHasMoreThanSevenTube(std::int32_t numTube, std::int32_t maxNumBallInTube);

    // Zooms out further, when needed, so that the board (a world box) shows inside the band of
    // the screen (pixels, y down) that the heads-up display leaves free, with a small margin.
    // The camera stays where it is; a band that does not hold the screen's centre is ignored.
    void FitBoardIntoScreenBand(platform::Rect boardWorld, platform::Rect bandScreen);

    float valueSizeCamResized() const { return _valueSizeCamResized; }

    _ResizeCam resizeCam;

private:
    static constexpr float kZoomLarge = 1.5f;
    static constexpr float kBoardMargin = 0.1f;  // world units kept free around the board

    platform::Handle<platform::Camera> _camera;
    _DataUnitResizeCam _dataUnitResizeCam;
    float _designerSize = 0;
    float _valueSizeCamResized = 0;
};
