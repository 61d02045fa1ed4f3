#pragma once
#include "platform/engine/Handle.h"

namespace platform {
class GameObject;
}

// The free-gift button's two faces: its first child asks for a video, its second uses the won theme.
class _StateBtnFreeGift {
public:
    explicit _StateBtnFreeGift(platform::GameObject* btnFreeGift);

    void SetActiveStateVideo(bool isActive);
    bool isStateVideo() const { return _isStateVideo; }

private:
    platform::Handle<platform::GameObject> _objectStateVideo;
    platform::Handle<platform::GameObject> _objectStateUse;
    bool _isStateVideo = true;
};
