/*
 * Keeps a copy of the recorded safe-area size for shape checks, and sets canvas scalers to follow
 * height (1) or width (0).
 */
#include "presentation/_ScreenHelper.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "presentation/_InfoMainCamera.h"

namespace {
// Climbs from obj through its parents and stops at the first scaler, leaving those further up
// unchanged.
void SetNearestMatch(platform::GameObject& obj, float match) {
    for (platform::GameObject* o = &obj; o; o = o->parent()) {
        if (auto* scaler = o->GetComponent<platform::CanvasScaler>()) {
            scaler->set_matchWidthOrHeight(match);
            return;
        }
    }
}
}  // namespace

_ScreenHelper::_ScreenHelper(const _InfoMainCamera& infoMainCamera)
    : _sizeScreen(infoMainCamera.WidthScreen(), infoMainCamera.HeightScreen()) {}

bool _ScreenHelper::IsPad() const {
    // Avoids dividing by a zero height; such a screen is no tablet.
    if (_sizeScreen.y <= 0) return false;
    return std::fabs(_sizeScreen.x / _sizeScreen.y - 0.75f) < 0.02f;
}

void _ScreenHelper::HighlyAdapted(platform::GameObject& obj) const { SetNearestMatch(obj, 1); }

void _ScreenHelper::WidthAdapted(platform::GameObject& obj) const { SetNearestMatch(obj, 0); }
