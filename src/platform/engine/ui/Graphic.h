#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

// Something a canvas draws inside its object's RectTransform: a colour (fade tweens go through
// color()/set_color()) and whether it takes taps.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool target) { raycastTarget_ = target; }

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::White();
    bool raycastTarget_;
};

}  // namespace platform
