#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace platform {

class RectTransform;
class Scene;

// A scroll view: a content rectangle moved behind a viewport (its own rectangle unless another
// is set). The normalized position runs from 0 (content's left or bottom edge at the viewport's)
// to 1 (right or top edge at the viewport's); setting it moves the content. Positions outside
// 0..1 are held as given when movement is unrestricted and clamped otherwise. The horizontal and
// vertical flags name the directions the player scrolls it in (a paged control reads them); they
// do not restrict positions set from code.
//
// The player scrolls by dragging the pointer from a press inside the view (the content follows
// the pointer) and by turning the wheel over it (vertically when the view scrolls vertically,
// else horizontally). Of nested views the innermost one that scrolls takes the press, and a view
// under another piece of UI (a popup over it) takes none.
class ScrollRect : public Component {
public:
    // Screen pixels the content travels per wheel notch.
    static constexpr float kWheelStep = 90;

    // The scroll view a press at the point would drag: the nearest one that scrolls above the
    // topmost UI graphic there; nullptr when none.
    static ScrollRect* DragTargetAt(const Scene& scene, Vec2 screenPoint);
    // The scroll view a press at the point lands in, whether it scrolls or not: the nearest one
    // above the topmost UI graphic there; nullptr when none. A press in one that travels further
    // than a tap is a drag, which clicks no button in it.
    static ScrollRect* ViewAt(const Scene& scene, Vec2 screenPoint);

    void Update() override;

    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const;
    void set_viewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void set_movementType(MovementType type) { movementType_ = type; }

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    Vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void set_normalizedPosition(Vec2 value);

    // Moves the content by a screen-pixel distance (y down) along the directions the view scrolls
    // in, kept inside the view unless movement is unrestricted.
    void ScrollByScreen(Vec2 screenDelta);

private:
    static ScrollRect* NearestAt(const Scene& scene, Vec2 screenPoint, bool scrollingOnly);

    struct Bounds {
        Rect view, content;  // both in the viewport's local space
    };
    bool GetBounds(Bounds& bounds) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool dragging_ = false;
};

}  // namespace platform
