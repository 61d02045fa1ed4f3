/*
 * Builds the gift panel and its parts, hides them, then adds the component that runs the gift and
 * connects it to its two buttons. The component gets its parts before any button can call it. It
 * sits on the shop's root rather than on the panel, so hiding the panel does not switch it off.
 */
#include "popups/shop/templates/_TemplateGiftInShop.h"

#include "data/_DataAnimGiftBox.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/shop/_GiftInShop.h"
#include "popups/shop/_PopupShop.h"
#include "popups/templates/_PopupTemplateKit.h"

namespace {
using Kit = _PopupTemplateKit;
constexpr const char* kHalo = "Art/Shop/Halo.png";
constexpr platform::Vec2 kGiftPos{0, 150};
}  // namespace

_GiftInShop* _TemplateGiftInShop::Build(platform::Scene& scene, platform::GameObject* root, _PopupShop& shop,
                                        platform::Button& buttonRandom) {
    platform::RectTransform* panel = Kit::AddRect(scene, root, "GiftContent", {}, {});
    // Anchors in opposite corners with a size delta of zero make the panel cover the root at
    // whatever size that has.
    panel->set_anchorMin({0, 0});
    panel->set_anchorMax({1, 1});
    panel->set_sizeDelta({0, 0});
    panel->gameObject().AddComponent<platform::Image>()->set_color({0, 0, 0, 0.8f});
    platform::Image* halo = Kit::AddImage(scene, &panel->gameObject(), "Halo", kGiftPos, {900, 900}, kHalo);
    halo->set_raycastTarget(false);
    const _DataAnimGiftBox box = _DataAnimGiftBox::Load(_DataAnimGiftBox::AssetPath());
    // The box is shown at twice its data size, so 200 by 150 becomes 400 by 300.
    platform::RectTransform* boxRect = Kit::AddRect(scene, &panel->gameObject(), "GiftAnim", kGiftPos, box.size * 2);
    auto* anim = boxRect->gameObject().AddComponent<platform::AnimationPlayer>();
    box.AddTo(*anim);
    boxRect->gameObject().SetActive(false);
    platform::Image* picture = Kit::AddImage(scene, &panel->gameObject(), "ImageGift", kGiftPos, {128, 128}, "");
    picture->set_raycastTarget(false);
    picture->gameObject().SetActive(false);
    platform::Button* claim = Kit::AddTextButton(scene, &panel->gameObject(), "BtnClaim", {0, -520}, "CLAIM");
    claim->gameObject().SetActive(false);
    // The box, the picture and the claim button were also switched off one by one, so activating
    // the panel shows only the dimmed background and the halo; each of the others has to be
    // activated separately.
    panel->gameObject().SetActive(false);

    auto* gift = root->AddComponent<_GiftInShop>();
    gift->SetTemplateParts(&panel->gameObject(), &claim->gameObject(), &halo->gameObject(), anim, picture, &shop);
    // Both handlers hold the plain gift pointer, so the component has to exist for as long as
    // these buttons can be tapped. Going through the shop keeps a gift from being started or
    // claimed while the shop is closing.
    shop.AddOnClickWhileOpen(*claim, [gift] { gift->OnClickBtnClaim(); });
    shop.AddOnClickWhileOpen(buttonRandom, [gift] { gift->OnClickBtnRandomGift(); });
    return gift;
}
