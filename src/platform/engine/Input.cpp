#include "platform/engine/Input.h"

namespace platform {

void Input::Dispatch(Scene&) { pending_.clear(); }

}  // namespace platform
