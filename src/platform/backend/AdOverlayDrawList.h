#pragma once
#include <functional>
#include <string>

#include "platform/backend/DrawList.h"
#include "platform/core/Math.h"
#include "platform/sdk/AdOverlayState.h"

namespace platform {

// What the desktop ads network shows over the game: a full-screen ad with its seconds left,
// and a banner strip along the bottom of the screen.
class AdOverlayDrawList {
public:
    using MeasureText = std::function<Vec2(const std::string& text, float fontSize)>;

    static void Append(const AdOverlayState& overlay, const MeasureText& measure, DrawList& out);
};

}  // namespace platform
