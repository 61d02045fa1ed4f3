/*
 * Pairs a press with its later release; down is written in the press frame, so the caller must
 * keep it until then.
 */
#include "platform/engine/PressReleaseReader.h"

#include <utility>

namespace platform {

bool PressReleaseReader::Read(const Input::Pointer& pointer, Vec2& down, Vec2& up) {
    if (pointer.pressedThisFrame) {
        down = pointer.pressPosition;
        pressSeen_ = true;
    }
    if (!pointer.releasedThisFrame || !std::exchange(pressSeen_, false)) return false;
    up = pointer.position;
    return true;
}

}  // namespace platform
