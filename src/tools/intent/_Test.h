#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Label.h"
#include "platform/tasks/Sequence.h"
#include "platform/tasks/SequenceHandle.h"

// The launch-intent test screen: one second after it starts, shows the text the launch intent
// carries in its extra "test", as plain text, so a developer sees what a notification handed
// to the game.
class _Test : public platform::Component {
public:
    static constexpr const char* kExtraKey = "test";
    static constexpr float kDelaySeconds = 1.0f;

    platform::Handle<platform::Label> text;

    void Start() override;
    platform::Sequence LoadSceneFromFCM();

private:
    platform::SequenceHandle _sequence;
};
