/*
 * Registers three object factories under fixed resource paths and builds the tutorial object that
 * is given them. Each factory holds its own copy of the designer data and returns the root object
 * it created under the given parent. Build loads the same three paths from the resources, so
 * Register has to run on them first.
 */
#include "board/templates/_TemplateTutorial.h"

#include "board/_Tutorial.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
// The text's box: the reference canvas width less a margin, tall enough for two lines of its size.
// It is placed from the bottom middle of its parent, in the space above the aid buttons.
constexpr platform::Vec2 kTextSize{960, 80};

// Both marks share one size and scale, so changing the picture keeps the footprint: 56 pixels at
// 100 per unit give 0.56 units.
platform::Sprite MarkSprite(const std::string& name, const _DataTemplateTutorial& data) {
    return platform::Sprite(name, data.sizeSpriteMarker, data.pixelsPerUnit);
}
}  // namespace

void _TemplateTutorial::Register(platform::Resources& resources, const _DataTemplateTutorial& data) {
    // The record is captured by value because the factory can run after the caller's record is
    // gone; a reference would dangle.
    resources.RegisterTemplate(kPathHand, [data](platform::Scene& scene, platform::GameObject* parent) {
        platform::GameObject* hand = scene.CreateObject("HandTutorial", parent);
        auto* sprite = hand->AddComponent<platform::SpriteRenderer>(
            platform::Sprite(data.spriteHand, data.sizeSpriteHand, data.pixelsPerUnit));
        sprite->set_sortingOrder(data.sortingOrderHand);
        return hand;
    });
    resources.RegisterTemplate(kPathMarker, [data](platform::Scene& scene, platform::GameObject* parent) {
        platform::GameObject* marker = scene.CreateObject("StateTube", parent);
        marker->AddComponent<platform::SpriteRenderer>(MarkSprite(data.spriteTick, data))
            ->set_sortingOrder(data.sortingOrderMarker);
        return marker;
    });
    resources.RegisterTemplate(kPathText, [data](platform::Scene& scene, platform::GameObject* parent) {
        platform::GameObject* text = scene.CreateObject("TextTutorial", parent);
        auto* rect = text->AddComponent<platform::RectTransform>();
        // With both anchors on one point the size delta is the whole box, not an addition to the
        // parent's size. A centre at 362 and a height of 80 span 322 to 402 above the bottom edge.
        rect->set_anchorMin({0.5f, 0});
        rect->set_anchorMax({0.5f, 0});
        rect->set_sizeDelta(kTextSize);
        rect->set_anchoredPosition({0, data.posTextAboveBottom});
        auto* label = text->AddComponent<platform::Label>();
        label->set_fontSize(data.fontSizeText);
        return text;
    });
}

platform::GameObject* _TemplateTutorial::Build(platform::Scene& scene, platform::GameObject* levelRoot,
                                               const platform::Resources& resources, const _DataTemplateTutorial& data) {
    platform::GameObject* object = scene.CreateObject("Tutorial", levelRoot);
    // Only the mark images come from this data; the hand and the text keep the look they were
    // registered with.
    object->AddComponent<_Tutorial>()->SetDesignerData(resources.LoadTemplate(kPathHand),
                                                       resources.LoadTemplate(kPathMarker),
                                                       resources.LoadTemplate(kPathText),
                                                       MarkSprite(data.spriteTick, data), MarkSprite(data.spriteX, data));
    return object;
}
