#include "platform/engine/Input.h"

namespace platform {

void Input::Dispatch(Scene&) {
    if (blocked_) {
        pending_.clear();  // swallowed by whatever covers the game
        return;
    }
    pending_.clear();
}

}  // namespace platform
