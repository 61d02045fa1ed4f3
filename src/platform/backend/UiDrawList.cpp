/*
 * Flattens canvases into draw commands in screen pixels, back to front. Append picks the overlay
 * canvases, and AppendCanvas lays one out and walks its objects from the root. The walk hands
 * opacity and the clip rectangle down from parent to child, while the helpers turn images,
 * animations and labels into commands at the end of one shared list. Order in that list is all
 * that decides what covers what, and a clip command holds for those after it until the next one.
 */
#include "platform/backend/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/backend/ColorBytes.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLayout.h"

namespace platform {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

Vec2 ScreenOf(const RectTransform& rt, Vec2 local) {
    return RectTransform::UiToScreenPoint(rt.transform().TransformPoint(Vec3(local)).xy());
}

// An image command covering a local-space rectangle of the element, turned and mirrored as the
// element is; u/v pick the part of the picture.
std::optional<DrawCommand> PlaceInRect(const RectTransform& rt, Rect local, Color color) {
    // Three corners are enough to recover size, turn and mirroring, whatever the parents'
    // transforms did.
    const Vec2 bl = ScreenOf(rt, {local.x, local.y});
    const Vec2 br = ScreenOf(rt, {local.x + local.width, local.y});
    const Vec2 tl = ScreenOf(rt, {local.x, local.y + local.height});
    const Vec2 across = br - bl, up = tl - bl;  // "up" points up the screen, to smaller y
    DrawCommand c;
    c.width = across.Length();
    c.height = up.Length();
    c.color = ToRgba8(color);
    if (c.width <= 0 || c.height <= 0 || c.color.a == 0) return std::nullopt;
    // The sign of the cross product tells the handedness. Upright, across (100, 0) and up (0, -50)
    // give -5000, so no flip. With a negative x scale across is (-100, 0), giving 5000: the angle
    // becomes 180 and the flip turns that into a left-right mirror.
    c.flipY = across.x * up.y - across.y * up.x > 0;  // mirrored by a negative scale
    // Screen y grows downwards, so a positive angle turns clockwise.
    c.angle = std::atan2(across.y, across.x) * kRadToDeg;
    // Drops rounding noise, so an upright element gets an angle of exactly 0.
    if (std::fabs(c.angle) < 1e-3f) c.angle = 0;
    // The command holds the unturned box, which turns about its middle: centre (200, 100) with
    // size 100 by 50 gives x 150 and y 75.
    const Vec2 centre = (tl + br) * 0.5f;
    c.pivotX = c.width / 2;
    c.pivotY = c.height / 2;
    c.x = centre.x - c.pivotX;
    c.y = centre.y - c.pivotY;
    return c;
}

void AppendImage(const Image& image, const RectTransform& rt, float alpha, std::vector<DrawCommand>& out) {
    const Rect full = rt.rect();
    const Rect drawn = image.DrawnLocalRect();
    auto c = PlaceInRect(rt, drawn, Faded(image.shownColor(), alpha));
    if (!c) return;
    if (image.shownSprite().empty()) {
        c->kind = DrawCommand::Kind::Fill;  // an image without a sprite is a plain coloured box
    } else {
        c->kind = DrawCommand::Kind::Image;
        c->image = image.shownSprite();
        // Maps the drawn part to the same part of the picture, so a partly drawn image is cut
        // rather than squeezed. Local y runs up but v runs down: the bottom 30% of the rect takes
        // v from 0.7 to 1. The size check avoids dividing by zero.
        if (full.width > 0 && full.height > 0) {
            c->u0 = (drawn.x - full.x) / full.width;
            c->u1 = (drawn.x + drawn.width - full.x) / full.width;
            c->v0 = 1 - (drawn.y + drawn.height - full.y) / full.height;
            c->v1 = 1 - (drawn.y - full.y) / full.height;
        }
    }
    out.push_back(std::move(*c));
}

// The frame fills the whole rect and is tinted white, so only the inherited opacity changes its
// look.
void AppendAnimation(const AnimationPlayer& player, const RectTransform& rt, float alpha, std::vector<DrawCommand>& out) {
    const std::string frame = player.currentFrame();
    if (frame.empty()) return;
    auto c = PlaceInRect(rt, rt.rect(), Faded(Color::White(), alpha));
    if (!c) return;
    c->image = frame;
    out.push_back(std::move(*c));
}

// The label's lines, wrapped to its rect's width, the block aligned in the screen rect.
void AppendLabel(const Label& label, const RectTransform& rt, float alpha, const UiDrawList::MeasureText& measure,
                 std::vector<DrawCommand>& out) {
    const Rect box = rt.ScreenRect();
    // Pixels per local unit: a rect 100 units high shown 200 pixels high gives 2, so font size 24
    // is measured and drawn at 48. A rect without height uses 1.
    const float scale = rt.rect().height > 0 ? box.height / rt.rect().height : 1;
    const std::vector<TextLayout::Line> lines = TextLayout::Lines(label, box.width, scale, measure);
    const float blockHeight = TextLayout::BlockSize(lines).y;
    const int column = static_cast<int>(label.alignment()) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(label.alignment()) / 3;     // 0 top, 1 middle, 2 bottom
    // With a box 100 high and a block of 40, the rows start 0, 30 or 60 below the top. A block
    // taller than its box makes the offset negative, so a middle-aligned one spills out equally at
    // both ends.
    float y = box.y + (box.height - blockHeight) * 0.5f * row;
    for (const TextLayout::Line& line : lines) {
        const float x = box.x + (box.width - line.width) * 0.5f * column;
        for (const TextLayout::Piece& piece : line.pieces) {
            const TextRun& run = label.runs()[piece.run];
            DrawCommand c;
            c.kind = DrawCommand::Kind::Text;
            c.text = piece.text;
            c.fontSize = label.FontSizeOf(run) * scale;
            c.color = ToRgba8(Faded(label.ColorOf(run), alpha));
            // Only the command is skipped; positions come from the layout, so the other pieces
            // stay in place.
            if (c.text.empty() || c.color.a == 0) continue;
            c.x = x + piece.x;
            c.y = y + (line.height - piece.height);  // runs of a line share its baseline region
            c.width = piece.width;
            c.height = piece.height;
            out.push_back(std::move(c));
        }
        y += line.height;
    }
}

// No value for the first rectangle means unclipped, so the second is taken whole. Rectangles that
// don't meet give a zero size instead of a negative one: 0 to 10 with 20 to 30 gives width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Each command carries the complete clip, already cut by the outer masks, so leaving a mask just
// means sending the outer rectangle again. With no clip the command keeps its default rectangle.
void SetClip(const std::optional<Rect>& clip, std::vector<DrawCommand>& out) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clip;
    if (clip) {
        c.x = clip->x, c.y = clip->y;
        c.width = std::max(clip->width, 0.001f);  // an empty mask still clips everything
        c.height = std::max(clip->height, 0.001f);
    }
    out.push_back(c);
}

struct Walk {
    const UiDrawList::SpriteSize& spriteSize;
    const UiDrawList::MeasureText& measure;
    std::vector<DrawCommand>& out;

    // Draws the object's own components first and its children after, so children lie on top. An
    // inactive object hides its whole subtree, whereas a disabled component hides only itself.
    void Visit(const GameObject& object, float parentAlpha, const std::optional<Rect>& clip) {
        if (!object.activeSelf()) return;
        float alpha = parentAlpha;
        // Opacities multiply down the tree: a group at 0.5 inside another at 0.5 shows at 0.25.
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha();
        if (alpha <= 0) return;  // nothing under a fully faded group shows
        const auto* rt = object.GetComponent<RectTransform>();
        std::optional<Rect> innerClip = clip;
        if (rt) {
            for (const auto& component : object.components()) {
                if (!component->enabled()) continue;
                if (const auto* image = dynamic_cast<const Image*>(component.get())) AppendImage(*image, *rt, alpha, out);
                else if (const auto* label = dynamic_cast<const Label*>(component.get())) AppendLabel(*label, *rt, alpha, measure, out);
                else if (const auto* animation = dynamic_cast<const AnimationPlayer*>(component.get()))
                    AppendAnimation(*animation, *rt, alpha, out);
            }
            // Comes after the object's own components, so a mask clips its children but not its
            // own image or label.
            const RectMask* mask = object.GetComponent<RectMask>();
            if (mask && mask->enabled()) {
                innerClip = Intersect(clip, rt->ScreenRect());
                SetClip(innerClip, out);
            }
        }
        for (const auto& child : object.children()) Visit(*child, alpha, innerClip);
        // Restores the outer clip for the siblings that follow. When the mask cut nothing off the
        // outer clip the two are equal and no command is needed.
        if (innerClip != clip) SetClip(clip, out);
    }
};

}  // namespace

void UiDrawList::AppendCanvas(Canvas& canvas, const SpriteSize& spriteSize, const MeasureText& measure,
                              std::vector<DrawCommand>& out) {
    canvas.Layout();  // after this frame's tweens moved things
    // The root starts at full opacity with no clip, so nothing carries over from one canvas to the
    // next.
    Walk{spriteSize, measure, out}.Visit(canvas.gameObject(), 1, std::nullopt);
}

// Adds to the end of the list, so overlay canvases cover whatever it already holds. Canvases in
// other render modes are passed over.
void UiDrawList::Append(Scene& scene, const SpriteSize& spriteSize, const MeasureText& measure, DrawList& out) {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(scene))
        if (canvas->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) AppendCanvas(*canvas, spriteSize, measure, out.commands);
}

}  // namespace platform
