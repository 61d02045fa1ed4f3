#pragma once
#include <functional>

#include "platform/engine/Component.h"

// The in-game heads-up display: here only the entry point the canvas calls once it knows its scale,
// the level caption, and the level controller's handlers for the add-tube reward, hiding the level
// and the camera refit after a replay.
class _UiInGamePlay : public platform::Component {
public:
    // Shows the 0-based level number to the player as number + 1.
    void SetTextNumLevel(int numLevel) { _numLevelShown = numLevel + 1; }
    int numLevelShown() const { return _numLevelShown; }

    // Stand-ins until the heads-up display lands: counted only.
    void ResetUndo() { ++_countResetUndo; }
    void EffectCoin() { ++_countEffectCoin; }
    void RunCountTimeViewScreenGamePlay() { _isNotViewScreenGamePlay = false; }
    int countResetUndo() const { return _countResetUndo; }
    int countEffectCoin() const { return _countEffectCoin; }

    // Sets up the flying-coin effect for the canvas scale.
    void SetPosCoinsAgainFollowScaleCanvas(float valueScale) { (void)valueScale; }

    // True ends the play-screen time count at its next tick; every popup sets it as it opens.
    bool isNotViewScreenGamePlay() const { return _isNotViewScreenGamePlay; }
    void set_isNotViewScreenGamePlay(bool value) { _isNotViewScreenGamePlay = value; }

    const std::function<void()>& actionAddTube() const { return _actionAddTube; }
    void set_actionAddTube(std::function<void()> action) { _actionAddTube = std::move(action); }
    const std::function<void()>& actionDisableAllTubeAndBall() const { return _actionDisableAllTubeAndBall; }
    void set_actionDisableAllTubeAndBall(std::function<void()> action) {
        _actionDisableAllTubeAndBall = std::move(action);
    }
    const std::function<void()>& actionResizeCamWhenReplay() const { return _actionResizeCamWhenReplay; }
    void set_actionResizeCamWhenReplay(std::function<void()> action) { _actionResizeCamWhenReplay = std::move(action); }

private:
    int _numLevelShown = 0;
    int _countResetUndo = 0;
    int _countEffectCoin = 0;
    bool _isNotViewScreenGamePlay = false;
    std::function<void()> _actionAddTube;
    std::function<void()> _actionDisableAllTubeAndBall;
    std::function<void()> _actionResizeCamWhenReplay;
};
