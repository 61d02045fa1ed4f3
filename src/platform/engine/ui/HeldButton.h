#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"

namespace platform {

class Scene;

// The button the pointer pressed, from the press to the release. It shows its pressed look while
// the pointer is over it, and a release over it clicks it; a release anywhere else, or letting go
// (the press became a drag, or input was blocked), ends the press without a click.
class HeldButton {
public:
    // The button under the press; none when the press landed on UI without one.
    void Press(Button* button);
    void MoveTo(const Scene& scene, Vec2 screenPoint);
    void Release(const Scene& scene, Vec2 screenPoint);
    void LetGo();
    Button* button() const { return button_.get(); }

private:
    bool IsOver(const Scene& scene, Vec2 screenPoint) const;

    Handle<Button> button_;
};

}  // namespace platform
