#include "services/templates/_TemplateUpdateMessage.h"

#include <string>

#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/UpdateMessageController.h"

namespace {
constexpr platform::Color kTextDark{0.23f, 0.16f, 0.43f, 1};
constexpr platform::Color kTextLight{1, 1, 1, 1};

platform::RectTransform* Place(platform::GameObject* object, platform::Vec2 size, platform::Vec2 position) {
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}

platform::Label* AddLabel(platform::Scene& scene, platform::GameObject* parent, const char* name, platform::Vec2 size,
                          platform::Vec2 position, float fontSize, platform::Color color) {
    platform::GameObject* object = scene.CreateObject(name, parent);
    Place(object, size, position);
    auto* label = object->AddComponent<platform::Label>();
    label->set_fontSize(fontSize);
    label->set_color(color);
    label->set_raycastTarget(false);
    return label;
}

platform::Button* AddButton(platform::Scene& scene, platform::GameObject* parent, const char* name,
                            const std::string& sprite, const char* text, platform::Vec2 size, platform::Vec2 position) {
    platform::GameObject* object = scene.CreateObject(name, parent);
    Place(object, size, position);
    object->AddComponent<platform::Image>()->set_sprite(sprite);
    AddLabel(scene, object, "Text", size, {0, 0}, size.y * 0.4f, kTextLight)->set_text(text);
    return object->AddComponent<platform::Button>();
}
}  // namespace

platform::GameObject* _TemplateUpdateMessage::Build(platform::Scene& scene, platform::GameObject* parent,
                                                    const _DataUpdateMessageTemplate& data) {
    platform::GameObject* root = scene.CreateObject("UpdateMessage", parent);
    auto* cover = root->AddComponent<platform::RectTransform>();
    cover->set_anchorMin({0, 0});
    cover->set_anchorMax({1, 1});
    cover->set_sizeDelta({0, 0});
    root->AddComponent<platform::Image>()->set_color({0, 0, 0, 0.6f});  // takes the taps meant for the game

    platform::GameObject* panel = scene.CreateObject("Panel", root);
    Place(panel, data.sizePanel, {0, 0});
    panel->AddComponent<platform::Image>()->set_sprite(data.spritePanel);

    const float width = data.sizePanel.x * 0.86f;
    const float top = data.sizePanel.y / 2;
    platform::Label* title = AddLabel(scene, panel, "TxtTitle", {width, data.fontSizeTitle * 1.6f},
                                      {0, top - data.fontSizeTitle * 1.4f}, data.fontSizeTitle, kTextDark);
    platform::Label* message = AddLabel(scene, panel, "TxtMessage", {width, data.sizePanel.y * 0.36f}, {0, 20},
                                        data.fontSizeMessage, kTextDark);

    const float buttonY = -top + data.sizeButton.y * 0.9f;
    const float buttonX = data.sizePanel.x / 4;
    platform::Button* update =
        AddButton(scene, panel, "BtnUpdate", data.spriteButtonUpdate, "UPDATE", data.sizeButton, {buttonX, buttonY});
    platform::Button* close =
        AddButton(scene, panel, "BtnClose", data.spriteButtonClose, "CLOSE", data.sizeButton, {-buttonX, buttonY});

    auto* controller = root->AddComponent<UpdateMessageController>();
    controller->SetViews(close->gameObject(), *title, *message);
    update->AddOnClick([controller] { controller->OnUpdateTapped(); }, controller);
    close->AddOnClick([controller] { controller->OnCloseTapped(); }, controller);
    return root;
}

void _TemplateUpdateMessage::Register(platform::Resources& resources) {
    const _DataUpdateMessageTemplate data = _DataUpdateMessageTemplate::Load(_DataUpdateMessageTemplate::AssetPath());
    resources.RegisterTemplate(kPath, [data](platform::Scene& scene, platform::GameObject* parent) {
        return Build(scene, parent, data);
    });
}
