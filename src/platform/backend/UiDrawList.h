#pragma once
#include <functional>
#include <string>

#include "platform/backend/DrawList.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;
class Scene;

// The UI canvases, bottom canvas first and each in hierarchy order: images
// (filled ones cut to their fill), labels as runs of text, frame animations in their
// rectangles; canvas groups fade what is under them and rect masks clip it.
class UiDrawList {
public:
    using SpriteSize = std::function<Vec2(const std::string& name)>;
    // Pixel size of one line of text at a pixel font size.
    using MeasureText = std::function<Vec2(const std::string& text, float fontSize)>;

    // Every overlay canvas, bottom first.
    static void Append(Scene& scene, const SpriteSize& spriteSize, const MeasureText& measure, DrawList& out);
    // One root canvas, laid out for this frame first.
    static void AppendCanvas(Canvas& canvas, const SpriteSize& spriteSize, const MeasureText& measure,
                             std::vector<DrawCommand>& out);
};

}  // namespace platform
