/*
 * Switches the free-gift button between its two child objects by activating one and deactivating
 * the other, starting with the video face.
 */
#include "popups/_StateBtnFreeGift.h"

#include "platform/engine/GameObject.h"

namespace {
// Gives null for a missing button or child, and SetActiveStateVideo then skips that face while
// still recording the state.
platform::GameObject* Child(platform::GameObject* parent, size_t index) {
    return parent && parent->childCount() > index ? parent->GetChild(index) : nullptr;
}
}  // namespace

_StateBtnFreeGift::_StateBtnFreeGift(platform::GameObject* btnFreeGift)
    : _objectStateVideo(Child(btnFreeGift, 0)), _objectStateUse(Child(btnFreeGift, 1)) {
    SetActiveStateVideo(true);
}

void _StateBtnFreeGift::SetActiveStateVideo(bool isActive) {
    _isStateVideo = isActive;
    if (platform::GameObject* video = _objectStateVideo.get()) video->SetActive(isActive);
    if (platform::GameObject* use = _objectStateUse.get()) use->SetActive(!isActive);
}
