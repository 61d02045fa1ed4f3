#include "platform/engine/ui/UiInput.h"

namespace platform {

bool DispatchUiTap(Scene&, Vec2) { return false; }

}  // namespace platform
