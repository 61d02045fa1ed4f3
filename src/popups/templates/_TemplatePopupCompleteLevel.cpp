/*
 * Assembles the level-complete popup as a tree of engine objects and registers a builder for it
 * under the popup registry's path. Register reads three designer assets once and stores them in
 * the builder, which passes them to Build for each popup. Build makes the shell, then its helpers
 * hang their objects under the shell's content and record what they made in one shared
 * _PopupCompleteLevelParts. The popup component must exist before the buttons, whose callbacks
 * refer to it, and it receives the parts only after the buttons have added theirs.
 */
#include "popups/templates/_TemplatePopupCompleteLevel.h"

#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_PopupCompleteLevel.h"
#include "popups/_PrefabsPopup.h"
#include "popups/templates/_PopupSprites.h"
#include "popups/templates/_PopupTemplateKit.h"

namespace {
using Kit = _PopupTemplateKit;
using platform::Vec2;

// The pictures the art program paints for this popup.
constexpr const char* kHalo = "Art/Popups/Halo.png";
constexpr const char* kBannerTop = "Art/Popups/BannerTop.png";
constexpr const char* kBannerCoin = "Art/Popups/BannerCoin.png";
constexpr const char* kBarFrame = "Art/Popups/BarFrame.png";
constexpr const char* kBarFill = "Art/Popups/BarFill.png";
constexpr const char* kButtonGift = "Art/Popups/ButtonGift.png";
constexpr const char* kIconVideo = "Art/Popups/IconVideo.png";
constexpr const char* kCoinPack = "Art/Popups/CoinPack.png";

// Heights within the shell's content. A child of a moved group has to subtract the group's own
// height, as the title does: 440 - 300 = 140 above the level group puts it level with the top
// banner.
constexpr float kYTop = 440, kYLevel = 300, kYGift = 90, kYBar = -110, kYNothing = -130, kYCoin = -250, kYButtons = -430;
// The gift's box: every gift picture is fitted into it.
constexpr Vec2 kGiftBox{300, 360};
// Both buttons fit the panel side by side at a quarter of the canvas width from its middle.
constexpr float kButtonWidth = 280;

// The level group that slides: the title as its first child, then the level number on its
// plate, which hides with the number.
void BuildLevelGroup(platform::Scene& scene, platform::GameObject* content, _PopupCompleteLevelParts& parts) {
    parts.parentLevel = Kit::AddRect(scene, content, "ParentLevel", {0, kYLevel}, {260, 140});
    // One rect serves as both parts, so moving or hiding either of them affects the title and the
    // level number together.
    parts.parentTextLevel = parts.parentLevel;
    platform::GameObject* group = &parts.parentLevel->gameObject();
    Kit::AddLabel(scene, group, "TextTitle", {0, kYTop - kYLevel}, {680, 110}, _PopupCompleteLevel::kTitleLevelComplete,
                  56, Kit::kTextLight);
    platform::Image* plate = Kit::AddImage(scene, group, "TextLevel", {0, 0}, {260, 140}, kBannerCoin);
    plate->set_raycastTarget(false);
    // The label sits on the plate's own object, not on a child, so switching off that one object
    // removes picture and number together.
    parts.textLevel = plate->gameObject().AddComponent<platform::Label>();
    parts.textLevel->set_fontSize(88);
    parts.textLevel->set_color(Kit::kTextLight);
    parts.textLevel->set_text("1");
    // A full bar hides the level group, title and all, so its label takes the ribbon.
    parts.textAwesome =
        &Kit::AddLabel(scene, content, "TextAwesome", {0, kYTop - 8}, {600, 110}, "AWESOME!", 72, Kit::kTextLight)->gameObject();
}

// The gift box, the gift image with its "+" label, and the line shown when the box has gone.
void BuildGift(platform::Scene& scene, platform::GameObject* content, const _DataAnimGiftBox& giftBox,
               _PopupCompleteLevelParts& parts) {
    platform::RectTransform* box = Kit::AddRect(scene, content, "GiftAnimSkeleton", {0, kYGift}, {380, 380});
    parts.giftAnimSkeleton = box->gameObject().AddComponent<platform::AnimationPlayer>();
    giftBox.AddTo(*parts.giftAnimSkeleton);
    // Built without a picture and switched off below; the popup gets the image through parts and
    // has to give it a sprite before showing it.
    parts.imageGift = Kit::AddImage(scene, content, "ImageGift", {0, kYGift}, kGiftBox, "");
    parts.imageGift->set_raycastTarget(false);
    // The label has its own active flag, so activating the gift image alone does not bring up the
    // amount. Its text is empty until it is set.
    Kit::AddLabel(scene, &parts.imageGift->gameObject(), "TextPlusGift", {0, -150}, {300, 90}, "", 64, Kit::kTextDark)
        ->gameObject()
        .SetActive(false);
    parts.imageGift->gameObject().SetActive(false);
    parts.textNothing =
        &Kit::AddLabel(scene, content, "TextNothing", {0, kYNothing}, {820, 80}, "A gift for you!", 48, Kit::kTextDark)
             ->gameObject();
}

// Frame and fill have the same size, 560 x 56, and the fill is a child of the frame. The Filled
// type reveals part of the picture instead of squeezing it, so progress is shown without resizing
// the rect. The percentage is added to the content after the frame, which puts it over the fill.
void BuildBar(platform::Scene& scene, platform::GameObject* content, _PopupCompleteLevelParts& parts) {
    platform::Image* frame = Kit::AddImage(scene, content, "BoxProcessing", {0, kYBar}, {560, 56}, kBarFrame);
    frame->set_raycastTarget(false);
    parts.imageBoxProcessing = Kit::AddImage(scene, &frame->gameObject(), "ImageBoxProcessing", {0, 0}, {560, 56}, kBarFill);
    parts.imageBoxProcessing->set_type(platform::Image::Type::Filled);
    parts.imageBoxProcessing->set_raycastTarget(false);
    parts.textProcessGift = Kit::AddLabel(scene, content, "TextProcessGift", {0, kYBar}, {300, 56}, "0%", 40, Kit::kTextLight);
}

// The coin banner slides in from the right, the coin info over it from the left.
void BuildCoins(platform::Scene& scene, platform::GameObject* content, _PopupCompleteLevelParts& parts) {
    platform::Image* banner = Kit::AddImage(scene, content, "ImageBannerCoin", {0, kYCoin}, {420, 100}, kBannerCoin);
    banner->set_raycastTarget(false);
    parts.imageBannerCoin = banner->GetComponent<platform::RectTransform>();
    // A sibling of the banner, not its child, so that the two can slide from opposite sides. Icon
    // and amount are children and travel with it: the icon spans x -150 to -70 and the amount -70
    // to 150, so they meet without overlapping.
    parts.infoCoin = Kit::AddRect(scene, content, "InfoCoin", {0, kYCoin}, {420, 100});
    Kit::AddImage(scene, &parts.infoCoin->gameObject(), "IconCoin", {-110, 0}, {80, 80}, _PopupSprites::kCoinIcon)
        ->set_raycastTarget(false);
    parts.textPlusCoin = Kit::AddLabel(scene, &parts.infoCoin->gameObject(), "TextPlusCoin", {40, 0}, {220, 90}, "", 64,
                                       Kit::kTextLight);
}

// The free-gift button's faces: child 0 asks for a video, child 1 uses the won theme. It has no
// pressed sprite: it darkens while held.
void BuildButtons(platform::Scene& scene, platform::GameObject* content, _PopupCompleteLevel& popup,
                  _PopupCompleteLevelParts& parts) {
    // Both buttons are built at x 0, one over the other; this code sets only their width and
    // height on the panel, and they have to be moved apart before they are shown.
    platform::Button* gift =
        Kit::AddButton(scene, content, "BtnFreeGift", {0, kYButtons}, {kButtonWidth, 120}, kButtonGift, "");
    // The two state rects must stay in this order, since they are told apart by child index. Both
    // are left active here.
    platform::RectTransform* video = Kit::AddRect(scene, &gift->gameObject(), "StateVideo", {0, 0}, {kButtonWidth, 120});
    Kit::AddImage(scene, &video->gameObject(), "IconVideo", {-85, 4}, {72, 72}, kIconVideo)->set_raycastTarget(false);
    Kit::AddLabel(scene, &video->gameObject(), "Text", {40, 4}, {170, 100}, "FREE", 52, Kit::kTextDark);
    platform::RectTransform* use = Kit::AddRect(scene, &gift->gameObject(), "StateUse", {0, 0}, {kButtonWidth, 120});
    Kit::AddLabel(scene, &use->gameObject(), "Text", {0, 4}, {kButtonWidth - 20, 100}, "USE", 52, Kit::kTextDark);
    parts.btnFreeGift = &gift->gameObject();
    // The callback holds a reference to the popup component, not a copy, which is why this helper
    // takes the component as an argument and cannot run before it is added.
    gift->AddOnClick([&popup] { popup.OnClickBtnFreeGift(); }, &popup);

    platform::Button* next = Kit::AddTextButton(scene, content, "BtnNextLevel", {0, kYButtons}, "NEXT", kButtonWidth);
    parts.btnNextLevel = next->GetComponent<platform::RectTransform>();
    next->AddOnClick([&popup] { popup.OnClickBtnNextLevel(); }, &popup);
}
}  // namespace

platform::GameObject* _TemplatePopupCompleteLevel::Build(platform::Scene& scene, platform::GameObject* parent,
                                                         const Data& data) {
    // Objects are added from back to front: the halo first, then the top banner, then the level
    // group whose title lies on that banner. Reordering these calls changes what covers what.
    const Kit::Popup shell = Kit::BuildPopup(scene, parent, "PopupCompleteLevel",
                                             {_PopupSprites::kPanelWidth, _PopupSprites::kPanelHeight});
    platform::GameObject* content = shell.content;
    _PopupCompleteLevelParts parts;
    platform::Image* halo = Kit::AddImage(scene, content, "HaloRotate", {0, kYLevel}, {760, 760}, kHalo);
    halo->set_raycastTarget(false);
    halo->set_color({1, 0.9f, 0.5f, 0.8f});
    parts.haloRotate = &halo->gameObject();
    platform::Image* bannerTop = Kit::AddImage(scene, content, "ImageBannerTop", {0, kYTop}, {720, 150}, kBannerTop);
    bannerTop->set_raycastTarget(false);
    parts.imageBannerTop = bannerTop->GetComponent<platform::RectTransform>();
    BuildLevelGroup(scene, content, parts);
    BuildGift(scene, content, data.giftBox, parts);
    BuildBar(scene, content, parts);
    BuildCoins(scene, content, parts);

    auto* popup = shell.root->AddComponent<_PopupCompleteLevel>();
    BuildButtons(scene, content, *popup, parts);
    popup->SetDesignerData(_TypePopup::LevelComplete, false, nullptr);
    // Has to follow BuildButtons, which fills in btnFreeGift and btnNextLevel; handed over
    // earlier, the parts would lack both buttons.
    popup->SetTemplateParts(parts);
    popup->SetDesignerAssets(data.popup, data.coin, platform::Sprite(kCoinPack, {200, 160}));
    return shell.root;
}

void _TemplatePopupCompleteLevel::Register(platform::Resources& resources) {
    const std::string& path = _PrefabsPopup::Default().prefabPopupCompleteLevel;
    // A template already present under this path is kept, and a repeated call returns before
    // reading the designer files again.
    if (resources.LoadTemplate(path)) return;
    // The initialisers follow the member order of Data: popup, coin, giftBox.
    const Data data{_DataPopupCompleteLevel::Load(_DataPopupCompleteLevel::AssetPath()),
                    _DataConfigRandomGiftCoinReceived::Load(_DataConfigRandomGiftCoinReceived::AssetPath()),
                    _DataAnimGiftBox::Load(_DataAnimGiftBox::AssetPath())};
    // The data is captured by value because the local is gone when Register returns, while the
    // builder runs later. Popups therefore use the values read at registration, and a file changed
    // afterwards has no effect on them.
    resources.RegisterTemplate(path, [data](platform::Scene& scene, platform::GameObject* parent) {
        return Build(scene, parent, data);
    });
}
