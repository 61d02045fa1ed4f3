/*
 * Builds the in-game display under a given root: settings, shop, level caption and coin counter
 * along the top, four aid buttons along the bottom, and a layer for flying coins. Clicks go to
 * methods of the _UiInGamePlay passed in. The parts it needs later are gathered in one
 * SceneObjects record along the way and handed over at the end, followed by the coin template, the
 * coin positions and the two add-tube sprites.
 */
#include "board/templates/_TemplateUiInGamePlay.h"

#include <string>

#include "board/_UiInGamePlay.h"
#include "board/templates/_UiInGamePlaySprites.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/templates/_PopupSprites.h"
#include "popups/templates/_PopupTemplateKit.h"
#include "presentation/_DataPosEffectCoin.h"
#include "presentation/templates/_TemplateEffectCoin.h"

using Kit = _PopupTemplateKit;
using Sprites = _UiInGamePlaySprites;

namespace {
constexpr float kCaptionFontSize = 54;
constexpr float kCoinFontSize = 56;
constexpr float kBadgeFontSize = 40;

// Moves the point an object is placed from but keeps its offset, which is read first and written
// back last. A button at x 110 moved to the top left corner thus sits 110 from the left edge. The
// object must already have a RectTransform.
void Anchor(platform::GameObject& object, platform::Vec2 anchor) {
    auto* rect = object.GetComponent<platform::RectTransform>();
    const platform::Vec2 position = rect->anchoredPosition();
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_anchoredPosition(position);
}

// Makes the object cover its parent: the anchors go to opposite corners and nothing is added to
// the size. The RectTransform is added if missing, so this also works on a bare object such as the
// coin layer.
void Stretch(platform::GameObject& object) {
    auto* rect = object.GetComponent<platform::RectTransform>();
    if (!rect) rect = object.AddComponent<platform::RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
}

platform::Button* HudButton(platform::Scene& scene, platform::GameObject& parent, const char* name, platform::Vec2 anchor,
                            platform::Vec2 pos, const char* sprite, const char* spritePressed, _UiInGamePlay& ui,
                            void (_UiInGamePlay::*onClick)()) {
    const platform::Vec2 size{Sprites::kButtonSize, Sprites::kButtonSize};
    platform::Button* button = Kit::AddButton(scene, &parent, name, pos, size, sprite, spritePressed);
    Anchor(button->gameObject(), anchor);
    // The handler holds ui by reference, so ui has to live as long as the button can be clicked.
    button->AddOnClick([&ui, onClick] { (ui.*onClick)(); }, &ui);
    return button;
}

platform::Image* Decoration(platform::Scene& scene, platform::GameObject& parent, const char* name, platform::Vec2 pos,
                            platform::Vec2 size, const char* sprite) {
    platform::Image* image = Kit::AddImage(scene, &parent, name, pos, size, sprite);
    // Some of these pictures lie on a button; as no raycast target, they leave the tap to the
    // button beneath.
    image->set_raycastTarget(false);
    return image;
}
}  // namespace

void _TemplateUiInGamePlay::Build(platform::Scene& scene, platform::GameObject& root, _UiInGamePlay& ui) {
    Stretch(root);
    _UiInGamePlay::SceneObjects objects;
    // Anchors are fractions of the root, with y 1 at the top edge and 0 at the bottom, so the rows
    // keep to their edges when the canvas changes height.
    const platform::Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1}, bottom{0.5f, 0};

    HudButton(scene, root, "BtnSettings", topLeft, {110, kTopRowY}, Sprites::kSettings, Sprites::kSettingsPressed, ui,
              &_UiInGamePlay::OnClickBtnSettings);
    HudButton(scene, root, "BtnShop", topLeft, {300, kTopRowY}, Sprites::kShop, Sprites::kShopPressed, ui,
              &_UiInGamePlay::OnClickBtnShop);
    objects.textNumLevel = Kit::AddLabel(scene, &root, "TextNumLevel", {0, kCaptionY}, {800, 120}, _UiInGamePlay::_TEXT_LEVEL,
                                         kCaptionFontSize, Kit::kTextLight);
    Anchor(objects.textNumLevel->gameObject(), top);

    platform::Image* plate = Decoration(scene, root, "CoinCounter", {-190, kTopRowY},
                                        {Sprites::kCoinCounterWidth, Sprites::kCoinCounterHeight}, Sprites::kCoinCounter);
    // Only the plate is anchored to the corner. The coin and the number are its children, placed
    // relative to it, and move along with it.
    Anchor(plate->gameObject(), topRight);
    objects.posCoin = &Decoration(scene, plate->gameObject(), "Coin", {-100, 0}, {90, 90}, _PopupSprites::kCoinIcon)
                           ->gameObject();
    objects.textNumCoin = Kit::AddLabel(scene, &plate->gameObject(), "TextNumCoin", {40, 2}, {190, 90}, "0",
                                        kCoinFontSize, Kit::kTextLight);

    // The factors -1.5, -0.5, 0.5 and 1.5 put the four aid buttons one spacing apart and centre
    // the row on the bottom middle.
    HudButton(scene, root, "BtnReplay", bottom, {-1.5f * kAidSpacing, kAidRowY}, Sprites::kReplay,
              Sprites::kReplayPressed, ui, &_UiInGamePlay::OnClickBtnReplay);
    platform::Button* undo = HudButton(scene, root, "BtnUndo", bottom, {-0.5f * kAidSpacing, kAidRowY}, Sprites::kUndo,
                                       Sprites::kUndoPressed, ui, &_UiInGamePlay::OnClickBtnUndo);
    // The count badge sits at the undo button's upper right and the video icon at its upper left.
    // Both are made here, and ui receives the count's label and the icon's object.
    platform::Image* badge = Decoration(scene, undo->gameObject(), "Badge", {62, 62},
                                        {Sprites::kBadgeSize, Sprites::kBadgeSize}, Sprites::kBadge);
    objects.textNumUndo = Kit::AddLabel(scene, &badge->gameObject(), "TextNumUndo", {0, 2},
                                        {Sprites::kBadgeSize, Sprites::kBadgeSize}, "0", kBadgeFontSize, Kit::kTextLight);
    objects.videoUndo = &Decoration(scene, undo->gameObject(), "VideoUndo", {-52, 64},
                                    {Sprites::kVideoIconWidth, Sprites::kVideoIconHeight}, Sprites::kVideoIcon)
                             ->gameObject();
    platform::Button* addTube = HudButton(scene, root, "BtnAddTube", bottom, {0.5f * kAidSpacing, kAidRowY},
                                          Sprites::kAddTube, Sprites::kAddTubePressed, ui, &_UiInGamePlay::OnClickBtnAddTube);
    // The button's own picture, kept because ui also receives a used and an unused sprite for it
    // below.
    objects.imageAddTube = addTube->GetComponent<platform::Image>();
    HudButton(scene, root, "BtnSkip", bottom, {1.5f * kAidSpacing, kAidRowY}, Sprites::kSkip, Sprites::kSkipPressed, ui,
              &_UiInGamePlay::OnClickBtnSkip);

    // Last, so the coins fly over everything else of the display.
    platform::GameObject* coins = scene.CreateObject("EffectCoins", &root);
    Stretch(*coins);
    objects.parentEffectCoins = coins;
    // Has to follow all the steps above, since they fill in objects piece by piece.
    ui.SetSceneObjects(objects);

    // Looked up in the default resources, so the coin template must be registered there before
    // Build runs; if it is not found, ui gets an empty template instead of a null pointer.
    const platform::Template* coin = platform::Resources::Default().LoadTemplate(_TemplateEffectCoin::kPath);
    // The order of the sprite pair matters: the used look comes first, the unused one second.
    ui.SetDesignerData({coin ? *coin : platform::Template{},
                        _DataPosEffectCoin::Load(_DataPosEffectCoin::AssetPath()),
                        {Sprites::kAddTubeUsed, Sprites::kAddTube}});
}
