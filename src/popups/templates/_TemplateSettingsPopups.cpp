/*
 * Builds the object trees of five small popups and registers each builder under its path. Four of
 * them follow one route: make a shell of the common panel size, add a title and widgets to its
 * content, collect the widgets in a Views struct, then add the popup component and hand it the
 * views. The thanks note skips the shell and is a bare image on the given parent. The code here
 * attaches no click callbacks itself; buttons reach their popup component through Views. State
 * pictures are passed as pairs with the off or empty one first.
 */
#include "popups/templates/_TemplateSettingsPopups.h"

#include <string>

#include "data/_DataAnimGiftBox.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_PopupInternet.h"
#include "popups/_PopupOpenGiftNoti.h"
#include "popups/_PopupRate.h"
#include "popups/_PopupSettings.h"
#include "popups/_PopupThanksRate.h"
#include "popups/_PrefabsPopup.h"
#include "popups/templates/_PopupSprites.h"
#include "popups/templates/_PopupTemplateKit.h"
#include "popups/templates/_SettingsPopupSprites.h"

namespace {
using Kit = _PopupTemplateKit;
using P = _SettingsPopupSprites;

constexpr float kTitleFontSize = 76;
constexpr float kTextFontSize = 48;
// Smaller than the other texts so that four lines fit the gift popup's 230-high info label: 4 x 44
// = 176 leaves 54 for line spacing, where size 48 would leave 38.
constexpr float kGiftTextFontSize = 44;
constexpr platform::Vec2 kPanelSize{_PopupSprites::kPanelWidth, _PopupSprites::kPanelHeight};
// Derived from the panel size, so the close buttons follow when the panel is resized.
const platform::Vec2 kClosePos = Kit::ClosePosition(kPanelSize);

// The casts are needed because braces do not accept a narrowing conversion from a run-time int to
// float.
platform::Sprite SpriteOf(const char* path, int width, int height) {
    return platform::Sprite(path, {static_cast<float>(width), static_cast<float>(height)});
}
platform::Sprite SquareSprite(const char* path, int size) { return SpriteOf(path, size, size); }

void AddTitle(platform::Scene& scene, platform::GameObject* content, const char* text) {
    Kit::AddTitle(scene, content, kPanelSize, text, kTitleFontSize);
}

// A button whose image the popup itself sets (its state shows there), so it has no pressed look.
platform::Button* AddStateButton(platform::Scene& scene, platform::GameObject* content, const std::string& name,
                                 platform::Vec2 pos, platform::Vec2 size, const char* sprite) {
    // The Button is put on the image's own object, so the picture can be reached from the button
    // with GetComponent, as BuildRate does for BtnNotNow.
    return Kit::AddImage(scene, content, name, pos, size, sprite)->gameObject().AddComponent<platform::Button>();
}

// A switch: its background button with the icon on it.
platform::Image* AddSwitch(platform::Scene& scene, platform::GameObject* content, const char* name, platform::Vec2 pos,
                           platform::Button*& button) {
    // Gives two results: the button through the reference parameter and the icon as the return
    // value, so one call fills both members of Views. The switch starts with the on background and
    // an icon without a picture; the real state has to be applied by the popup.
    button = AddStateButton(scene, content, name, pos, {P::kSwitchWidth, P::kSwitchHeight}, P::kSwitchOn);
    platform::Image* icon = Kit::AddImage(scene, &button->gameObject(), "Icon", {0, 0}, {P::kIconOnSize, P::kIconOnSize}, "");
    // Leaves the background button as the target for taps that land on the icon.
    icon->set_raycastTarget(false);
    return icon;
}
}  // namespace

platform::GameObject* _TemplateSettingsPopups::BuildSettings(platform::Scene& scene, platform::GameObject* parent) {
    const Kit::Popup popup = Kit::BuildPopup(scene, parent, "PopupSettings", kPanelSize);
    AddTitle(scene, popup.content, "SETTINGS");
    _PopupSettings::Views views;
    views.iconSound = AddSwitch(scene, popup.content, "BtnSound", {-180, 170}, views.btnSound);
    views.iconVibrate = AddSwitch(scene, popup.content, "BtnVibrate", {180, 170}, views.btnVibrate);
    // Each caption stands 150 below its switch and shares its x, so a switch and its caption have
    // to be moved together.
    Kit::AddLabel(scene, popup.content, "TxtSound", {-180, 20}, {300, 70}, "Sound", kTextFontSize);
    Kit::AddLabel(scene, popup.content, "TxtVibrate", {180, 20}, {300, 70}, "Vibration", kTextFontSize);
    views.btnRate = Kit::AddTextButton(scene, popup.content, "BtnRate", {0, -170}, "RATE US");
    views.btnLevel = Kit::AddTextButton(scene, popup.content, "BtnLevel", {0, -350}, "LEVELS");
    views.btnClose = Kit::AddCloseButton(scene, popup.content, kClosePos);

    _PopupSettings::Sprites sprites;
    // Index 0 is off and index 1 is on, here and in the two icon pairs below; swapping the entries
    // would show each state as its opposite.
    sprites.spriteButtonSettings.spritesButton = {SpriteOf(P::kSwitchOff, P::kSwitchWidth, P::kSwitchHeight),
                                                  SpriteOf(P::kSwitchOn, P::kSwitchWidth, P::kSwitchHeight)};
    // The off and on icons differ in size, so each sprite carries its own; the icon's rect was
    // built with the on size.
    sprites.spritesStateSound = {SquareSprite(P::kSoundOff, P::kIconOffSize), SquareSprite(P::kSoundOn, P::kIconOnSize)};
    sprites.spritesStateVibrate = {SquareSprite(P::kVibrateOff, P::kIconOffSize),
                                   SquareSprite(P::kVibrateOn, P::kIconOnSize)};
    auto* settings = popup.root->AddComponent<_PopupSettings>();
    settings->SetDesignerData(_TypePopup::Settings, true, &popup.content->transform());
    settings->SetViews(views, sprites);
    return popup.root;
}

// Follows the same route as the settings popup, but with fixed texts and picture, so only the two
// buttons go into Views.
platform::GameObject* _TemplateSettingsPopups::BuildInternet(platform::Scene& scene, platform::GameObject* parent) {
    const Kit::Popup popup = Kit::BuildPopup(scene, parent, "PopupInternet", kPanelSize);
    AddTitle(scene, popup.content, "OFFLINE");
    Kit::AddImage(scene, popup.content, "ImageNoConnection", {0, 170}, {P::kNoConnectionSize, P::kNoConnectionSize},
                  P::kNoConnection);
    Kit::AddLabel(scene, popup.content, "TxtInfo", {0, -60}, {760, 160}, "Please check your\ninternet connection",
                  kTextFontSize);
    _PopupInternet::Views views;
    views.btnRetry = Kit::AddTextButton(scene, popup.content, "BtnRetry", {0, -320}, "RETRY");
    views.btnClose = Kit::AddCloseButton(scene, popup.content, kClosePos);
    auto* internet = popup.root->AddComponent<_PopupInternet>();
    internet->SetDesignerData(_TypePopup::Internet, false, &popup.content->transform());
    internet->SetViews(views);
    return popup.root;
}

platform::GameObject* _TemplateSettingsPopups::BuildRate(platform::Scene& scene, platform::GameObject* parent) {
    const Kit::Popup popup = Kit::BuildPopup(scene, parent, "PopupRate", kPanelSize);
    AddTitle(scene, popup.content, "RATE US");
    Kit::AddLabel(scene, popup.content, "TxtInfo", {0, 220}, {760, 160}, "Do you enjoy the game?\nTell us with a rating!",
                  kTextFontSize);
    _PopupRate::Views views;
    const platform::Vec2 starSize{P::kStarSize, P::kStarSize};
    // The row is centred on i = 2: the stars stand 150 apart, with i = 0 at x -300 and i = 2 at x
    // 0. The row is symmetric for five stars, so another kNumStar needs another offset. Names
    // count from 1 while btnStar counts from 0, so btnStar[0] is BtnStar1.
    for (int i = 0; i < _PopupRate::kNumStar; ++i)
        views.btnStar[i] = AddStateButton(scene, popup.content, "BtnStar" + std::to_string(i + 1),
                                          {(i - 2) * 150.0f, 20}, starSize, P::kStarEmpty);
    views.btnSubmit = Kit::AddTextButton(scene, popup.content, "BtnSubmit", {0, -200}, "SUBMIT");
    views.btnNotNow = AddStateButton(scene, popup.content, "BtnNotNow", {0, -380}, {420, 100}, "");
    // The clear colour leaves just the label visible. The image itself stays, with its raycast
    // target untouched, so the whole 420 x 100 area and not only the words belongs to the button.
    views.btnNotNow->GetComponent<platform::Image>()->set_color({0, 0, 0, 0});
    Kit::AddLabel(scene, &views.btnNotNow->gameObject(), "Text", {0, 0}, {420, 100}, "Not now", kTextFontSize);
    auto* rate = popup.root->AddComponent<_PopupRate>();
    rate->SetDesignerData(_TypePopup::Rate, false, &popup.content->transform());
    // Both pairs go from inactive to active: empty then full star, disabled then normal submit
    // picture. The two pictures of a pair have equal sizes, so a change of state does not change
    // the size.
    rate->SetViews(views, {SquareSprite(P::kStarEmpty, P::kStarSize), SquareSprite(P::kStarFull, P::kStarSize)},
                   {SpriteOf(P::kSubmitOff, _PopupSprites::kButtonWidth, _PopupSprites::kButtonHeight),
                    SpriteOf(_PopupSprites::kButton, _PopupSprites::kButtonWidth, _PopupSprites::kButtonHeight)});
    return popup.root;
}

platform::GameObject* _TemplateSettingsPopups::BuildThanksRate(platform::Scene& scene, platform::GameObject* parent) {
    // A note over the board that takes no taps: play goes on under it.
    platform::Image* note = Kit::AddImage(scene, parent, "PopupThanksRate", {0, 0}, {760, 300}, _PopupSprites::kPanel);
    note->set_raycastTarget(false);
    platform::Label* text =
        Kit::AddLabel(scene, &note->gameObject(), "TxtThanks", {0, 0}, {680, 200}, "Thank you\nfor your rating!", 56);
    // The label is a raycast target of its own, so turning off the note's is not enough to let
    // taps through the text.
    text->set_raycastTarget(false);
    note->gameObject().AddComponent<_PopupThanksRate>();
    return &note->gameObject();
}

platform::GameObject* _TemplateSettingsPopups::BuildOpenGiftNoti(platform::Scene& scene, platform::GameObject* parent) {
    const Kit::Popup popup = Kit::BuildPopup(scene, parent, "PopupOpenGiftNoti", kPanelSize);
    AddTitle(scene, popup.content, "GIFT");
    _PopupOpenGiftNoti::Views views;
    // Halo, gift image and box animation share the centre {0, 120} and are added in that order,
    // which puts the halo behind the other two. All three have to move together.
    platform::Image* halo = Kit::AddImage(scene, popup.content, "Halo", {0, 120}, {P::kHaloSize, P::kHaloSize}, P::kHalo);
    halo->set_raycastTarget(false);
    views.halo = &halo->gameObject();
    views.imageGift = Kit::AddImage(scene, popup.content, "ImageGift", {0, 120}, {P::kCoinPackSize, P::kCoinPackSize}, "");
    views.imageGift->set_raycastTarget(false);

    // Read on each build, unlike the level-complete popup's copy, which is read at registration.
    // It has to be loaded before the rect below, which takes its size from it.
    const _DataAnimGiftBox box = _DataAnimGiftBox::Load(_DataAnimGiftBox::AssetPath());
    platform::RectTransform* boxRect = Kit::AddRect(scene, popup.content, "AnimGift", {0, 120}, box.size);
    views.animGift = boxRect->gameObject().AddComponent<platform::AnimationPlayer>();
    box.AddTo(*views.animGift);
    // The box starts hidden, but its animations are already in the player, so the popup only needs
    // to activate the object and play.
    boxRect->gameObject().SetActive(false);

    // The texts are stacked closely: this one spans y -125 to -25 and the info text -360 to -130,
    // which leaves a gap of 5. Making either taller makes them overlap.
    views.textCoinPlus = Kit::AddLabel(scene, popup.content, "TxtCoinPlus", {0, -75}, {760, 100}, "", 72);
    views.textCoinPlus->gameObject().SetActive(false);
    // Four lines hold the longest text, the one for a theme already owned, on every screen size.
    views.textInfo = Kit::AddLabel(scene, popup.content, "TxtInfo", {0, -245}, {800, 230}, "", kGiftTextFontSize);
    views.btnUse = Kit::AddTextButton(scene, popup.content, "BtnUse", {0, -435}, "USE");
    views.btnClose = Kit::AddCloseButton(scene, popup.content, kClosePos);

    auto* gift = popup.root->AddComponent<_PopupOpenGiftNoti>();
    gift->SetDesignerData(_TypePopup::OpenGiftNoti, false, &popup.content->transform());
    // The coin pack sprite is as large as the rect imageGift was built with, so it fits that image
    // without resizing.
    gift->SetViews(views, SquareSprite(P::kCoinPack, P::kCoinPackSize));
    return popup.root;
}

// Only function pointers are stored, so no popup is built and no gift box file is read here; that
// happens when a builder is called. Each builder must keep the signature taking a scene and a
// parent and returning the root object.
void _TemplateSettingsPopups::Register(platform::Resources& resources) {
    const _PrefabsPopup& paths = _PrefabsPopup::Default();
    resources.RegisterTemplate(paths.prefabPopupSettings, &BuildSettings);
    resources.RegisterTemplate(paths.prefabPopupInternet, &BuildInternet);
    resources.RegisterTemplate(paths.prefabPoupRate, &BuildRate);
    resources.RegisterTemplate(paths.prefabThanksRate, &BuildThanksRate);
    resources.RegisterTemplate(paths.prefabPopupOpenGiftNoti, &BuildOpenGiftNoti);
}
