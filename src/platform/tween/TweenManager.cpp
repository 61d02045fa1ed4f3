#include "platform/tween/TweenManager.h"

namespace platform {

void TweenManager::Update(const Time&) {}

}  // namespace platform
