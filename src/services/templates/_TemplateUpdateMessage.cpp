/*
 * Assembles the update message with the shared popup kit and wires its two buttons to a controller
 * component on the message's root. Both labels are created empty and handed to that controller.
 * Register stores only the build function under the path; building needs a scene and a parent.
 */
#include "services/templates/_TemplateUpdateMessage.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "popups/templates/_PopupTemplateKit.h"
#include "services/UpdateMessageController.h"

namespace {
using Kit = _PopupTemplateKit;
constexpr platform::Vec2 kPanelSize{900, 800};
constexpr float kTitleFontSize = 68;
constexpr float kTextFontSize = 44;
}  // namespace

platform::GameObject* _TemplateUpdateMessage::Build(platform::Scene& scene, platform::GameObject* parent) {
    const Kit::Popup message = Kit::BuildPopup(scene, parent, "UpdateMessage", kPanelSize);
    platform::Label* title = Kit::AddTitle(scene, message.content, kPanelSize, "", kTitleFontSize);
    platform::Label* text = Kit::AddLabel(scene, message.content, "TxtMessage", {0, 30}, {780, 320}, "", kTextFontSize);
    platform::Button* update = Kit::AddTextButton(scene, message.content, "BtnUpdate", {0, -250}, "UPDATE");
    platform::Button* close = Kit::AddCloseButton(scene, message.content, Kit::ClosePosition(kPanelSize));

    auto* controller = message.root->AddComponent<UpdateMessageController>();
    controller->SetViews(close->gameObject(), *title, *text);
    // Both handlers keep a raw pointer to the controller, so it must still exist when a tap
    // arrives; it lives on the root of this same message.
    update->AddOnClick([controller] { controller->OnUpdateTapped(); }, controller);
    close->AddOnClick([controller] { controller->OnCloseTapped(); }, controller);
    return message.root;
}

void _TemplateUpdateMessage::Register(platform::Resources& resources) { resources.RegisterTemplate(kPath, &Build); }
