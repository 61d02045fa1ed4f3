#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Input.h"

namespace platform {

// The primary pointer's press and release as a component that reads them each frame sees them
// (a swipe reader): only a release whose press it saw counts, so the release of a press made
// before it started reading (the tap that opened its popup) is no gesture of its own.
class PressReleaseReader {
public:
    // Call once a frame. True in the frame of a release whose press was seen, with the pointer's
    // positions at that press and at the release.
    bool Read(const Input::Pointer& pointer, Vec2& down, Vec2& up);
    void Forget() { pressSeen_ = false; }

private:
    bool pressSeen_ = false;
};

}  // namespace platform
