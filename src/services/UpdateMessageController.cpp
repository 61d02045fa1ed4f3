/*
 * Fills one on-screen update message from its data and destroys its game object when it is closed.
 * SetViews has to come before UpdateData, because texts given while a view is missing are kept in
 * _data but never drawn later.
 */
#include "services/UpdateMessageController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Label.h"

void UpdateMessageController::SetViews(platform::GameObject& objCloseButton, platform::Label& txtTitle,
                                       platform::Label& txtMessage) {
    _objCloseButton = platform::Handle<platform::GameObject>(&objCloseButton);
    _txtTitle = platform::Handle<platform::Label>(&txtTitle);
    _txtMessage = platform::Handle<platform::Label>(&txtMessage);
}

void UpdateMessageController::UpdateData(const UpdateMessageData& data) {
    _data = data;
    // Each handle is tested because a view may be unset.
    if (_objCloseButton) _objCloseButton->SetActive(data.allowToClose);
    if (_txtTitle) _txtTitle->set_text(data.textTitle);
    if (_txtMessage) _txtMessage->set_text(data.textMessage);
}

void UpdateMessageController::OnCloseTapped() { scene().Destroy(&gameObject()); }
