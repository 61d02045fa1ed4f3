/*
 * Assembles a frame's draw commands from back to front. World sprites and camera-mode canvases are
 * first gathered as layers and sorted together into the list; overlay canvases and the ad overlay
 * are then appended behind them in the list, and so paint on top.
 */
#include "platform/backend/SceneDrawList.h"

#include <limits>

#include "platform/backend/AdOverlayDrawList.h"
#include "platform/backend/TextPainter.h"
#include "platform/backend/TextureCache.h"
#include "platform/backend/UiDrawList.h"
#include "platform/backend/WorldDrawList.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sdk/Services.h"

namespace platform {

DrawList SceneDrawList::Build(Scene& scene, TextureCache& textures, TextPainter* text) {
    DrawList list;
    const auto spriteSize = [&textures](const std::string& name) { return textures.Size(name); };
    // Without a text painter all text measures as zero, so layout still runs.
    const auto measure = [text](const std::string& line, float fontSize) {
        return text ? text->Measure(line, fontSize) : Vec2{};
    };
    std::vector<DrawLayer> layers;
    WorldDrawList::Collect(scene, spriteSize, layers, list);
    // Camera-mode canvases sort among the world's sprites; with no camera they still draw, first.
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(scene))
        if (canvas->renderMode() == Canvas::RenderMode::ScreenSpaceCamera) {
            // The canvas gets the largest float instead of a measured depth, so no sprite's value
            // can exceed it. Its commands are collected in one layer, which keeps them together
            // when the layers are sorted.
            DrawLayer layer{canvas->sortingOrder(), std::numeric_limits<float>::max(), {}};
            UiDrawList::AppendCanvas(*canvas, spriteSize, measure, layer.commands);
            layers.push_back(std::move(layer));
        }
    // Has to wait until the last canvas layer is in, or that canvas would be missing from the
    // frame.
    WorldDrawList::AppendSorted(layers, list);
    UiDrawList::Append(scene, spriteSize, measure, list);
    if (const AdNetworkPort* ads = Services::adsOrNull()) AdOverlayDrawList::Append(ads->overlay(), measure, list);
    return list;
}

}  // namespace platform
