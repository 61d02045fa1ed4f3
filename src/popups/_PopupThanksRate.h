#pragma once
#include "platform/engine/Component.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"

// The short thanks after a low rating: it hides itself a moment after it shows, and never
// keeps the board from the player.
class _PopupThanksRate : public platform::Component {
public:
    static constexpr float kTimeShow = 2.5f;

protected:
    void OnEnable() override;

private:
    platform::Sequence WaitHide();

    platform::SequenceHandle _waitHide;
};
