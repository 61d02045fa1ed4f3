#pragma once
#include <functional>
#include <string>

#include "platform/backend/DrawList.h"
#include "platform/core/Math.h"

namespace platform {

class Scene;

// The UI canvases over the world, bottom canvas first and each in hierarchy order: images
// (filled ones cut to their fill), labels as runs of text, frame animations in their
// rectangles; canvas groups fade what is under them and rect masks clip it.
class UiDrawList {
public:
    using SpriteSize = std::function<Vec2(const std::string& name)>;
    // Pixel size of one line of text at a pixel font size.
    using MeasureText = std::function<Vec2(const std::string& text, float fontSize)>;

    static void Append(Scene& scene, const SpriteSize& spriteSize, const MeasureText& measure, DrawList& out);
};

}  // namespace platform
