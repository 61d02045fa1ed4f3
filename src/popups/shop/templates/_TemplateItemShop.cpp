/*
 * Assembles a shop cell from separate objects. The picture, frame, tick and lock become children
 * of the cell, then the kind's item component goes on the cell itself and is handed those pieces.
 * The button comes last, because its target and its click handler need the frame and the item to
 * exist.
 */
#include "popups/shop/templates/_TemplateItemShop.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/shop/_ItemBackGround.h"
#include "popups/shop/_ItemBall.h"
#include "popups/shop/_ItemTube.h"

namespace {
platform::Image* AddImage(platform::Scene& scene, platform::GameObject* parent, const char* name, platform::Vec2 size,
                          std::string sprite = {}) {
    platform::GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->set_sizeDelta(size);
    auto* image = object->AddComponent<platform::Image>();
    image->set_sprite(std::move(sprite));
    return image;
}

// Theme leaves the switch for the return below it, so a value outside the enum would also get a
// background item.
_BaseItemInShop* AddItem(platform::GameObject* cell, _TypeTabButtonShop kind) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return cell->AddComponent<_ItemBall>();
        case _TypeTabButtonShop::Tube: return cell->AddComponent<_ItemTube>();
        case _TypeTabButtonShop::Theme: break;
    }
    return cell->AddComponent<_ItemBackGround>();
}

const char* CellName(_TypeTabButtonShop kind) {
    switch (kind) {
        case _TypeTabButtonShop::Ball: return "ItemBall";
        case _TypeTabButtonShop::Tube: return "ItemTube";
        case _TypeTabButtonShop::Theme: break;
    }
    return "ItemBackGround";
}
}  // namespace

platform::GameObject* _TemplateItemShop::Build(platform::Scene& scene, platform::GameObject* parent,
                                               _TypeTabButtonShop kind, const _DataTemplateShop& data) {
    const _DataListShop& list = data.List(kind);
    platform::GameObject* cell = scene.CreateObject(CellName(kind), parent);
    cell->AddComponent<platform::RectTransform>()->set_sizeDelta(list.cellSize);
    const bool pictureOnTop = kind != _TypeTabButtonShop::Theme;
    // Both branches end with the children in the order Picture, Frame, Tick, Lock: a ball or tube
    // picture is made before the frame, a background picture after it and then moved to first
    // place.
    platform::Image* picture = pictureOnTop ? AddImage(scene, cell, "Picture", list.sizePicture) : nullptr;
    platform::Image* frame = AddImage(scene, cell, "Frame", list.cellSize, list.spritesItem.frameLock);
    if (!pictureOnTop) picture = AddImage(scene, cell, "Picture", list.sizePicture);
    if (!pictureOnTop) picture->gameObject().SetAsFirstSibling();
    platform::Image* tick = AddImage(scene, cell, "Tick", data.sizeTick, data.spriteTick);
    auto* tickRect = tick->GetComponent<platform::RectTransform>();
    tickRect->set_anchorMin({1, 1});
    tickRect->set_anchorMax({1, 1});
    // The offset runs from the cell's top-right corner to the tick's centre: a 72 wide tick gives
    // -36 - 6 = -42, which leaves 6 units between its edges and the cell's.
    tickRect->set_anchoredPosition({-data.sizeTick.x / 2 - 6, -data.sizeTick.y / 2 - 6});
    platform::Image* lock = AddImage(scene, cell, "Lock", data.sizeLock, data.spriteLock);

    _BaseItemInShop* item = AddItem(cell, kind);
    item->SetTemplateParts(list.spritesItem, frame, picture, &tick->gameObject(), &lock->gameObject());
    auto* button = cell->AddComponent<platform::Button>();
    button->set_targetImage(frame);  // the frame darkens while the cell is held
    // The captured item is a raw pointer; it sits on the same object as the button that calls it.
    button->AddOnClick([item] { item->OnClickChooseTheme(); }, item);
    return cell;
}
