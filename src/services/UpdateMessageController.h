#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "services/UpdateMessageData.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

// One update message on screen: its title, its text and, for a closable message, a close button.
class UpdateMessageController : public platform::Component {
public:
    // Set by the message template.
    void SetViews(platform::GameObject& objCloseButton, platform::Label& txtTitle, platform::Label& txtMessage);

    void UpdateData(const UpdateMessageData& data);
    const UpdateMessageData& data() const { return _data; }

    // Removes this message.
    void OnCloseTapped();
    // The update button does nothing yet.
    void OnUpdateTapped() { OpenStore(); }

private:
    void OpenStore() {}

    platform::Handle<platform::GameObject> _objCloseButton;
    platform::Handle<platform::Label> _txtTitle;
    platform::Handle<platform::Label> _txtMessage;
    UpdateMessageData _data;
};
