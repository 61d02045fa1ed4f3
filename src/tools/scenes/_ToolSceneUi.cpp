/*
 * Builds the camera and simple widgets of a tool scene out of engine components. Label and Button
 * both ask Canvas for their parent, which creates the screen canvas on first use and finds it by
 * name afterwards, so callers need no setup call. Rect gives a new widget its size and place
 * before the visible parts are added.
 */
#include "tools/scenes/_ToolSceneUi.h"

#include "platform/engine/2d/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
constexpr platform::Vec2 kButtonSize{240, 110};

platform::RectTransform* Rect(platform::GameObject& object, platform::Vec2 position, platform::Vec2 size) {
    auto* rect = object.AddComponent<platform::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}
}  // namespace

void _ToolSceneUi::AddCamera(platform::Scene& scene) {
    platform::GameObject* camera = scene.CreateObject("Main Camera");
    camera->set_tag(platform::Camera::kMainCameraTag);
    camera->transform().set_position({0, 0, -10});
    camera->AddComponent<platform::Camera>()->set_orthographicSize(5);
}

platform::GameObject* _ToolSceneUi::Canvas(platform::Scene& scene) {
    // Looking the canvas up by name keeps a scene at one canvas, however many widgets are added.
    if (platform::GameObject* existing = scene.Find(kCanvasName)) return existing;
    platform::GameObject* canvas = scene.CreateObject(kCanvasName);
    canvas->AddComponent<platform::Canvas>();
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    scaler->set_referenceResolution({1080, 1920});
    // Halfway between 0 and 1, so width and height weigh equally when the screen's shape differs
    // from 1080 x 1920.
    scaler->set_matchWidthOrHeight(0.5f);
    return canvas;
}

platform::GameObject* _ToolSceneUi::Label(platform::Scene& scene, const std::string& text, platform::Vec2 position,
                                          float fontSize, platform::Vec2 size) {
    platform::GameObject* object = scene.CreateObject("Label", Canvas(scene));
    Rect(*object, position, size);
    auto* label = object->AddComponent<platform::Label>();
    // Rich text is off before the text is set, so a path or name containing markup characters
    // appears literally.
    label->set_richText(false);
    label->set_fontSize(fontSize);
    label->set_text(text);
    return object;
}

platform::GameObject* _ToolSceneUi::Button(platform::Scene& scene, const std::string& text, platform::Vec2 position,
                                           std::function<void()> onClick) {
    platform::GameObject* object = scene.CreateObject("Button " + text, Canvas(scene));
    Rect(*object, position, kButtonSize);
    object->AddComponent<platform::Image>()->set_color({0.2f, 0.3f, 0.5f, 0.9f});
    object->AddComponent<platform::Button>()->AddOnClick(std::move(onClick));
    platform::GameObject* caption = scene.CreateObject("Text", object);
    // The caption has the button's full size and no offset, so its text area covers the button
    // exactly.
    Rect(*caption, {}, kButtonSize);
    auto* label = caption->AddComponent<platform::Label>();
    label->set_richText(false);
    label->set_fontSize(40);
    label->set_text(text);
    // The caption lies over the button's image; as a raycast target it would catch the pointer in
    // the button's place.
    label->set_raycastTarget(false);
    return object;
}
