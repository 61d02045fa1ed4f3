#pragma once
#include "platform/engine/Handle.h"
#include "platform/tasks/Owner.h"
#include "platform/tasks/Sequence.h"

namespace platform {
class AnimationPlayer;
class GameObject;
}  // namespace platform

// The gift box opening: three frame animations one after another on the box's player, 2.18 s in
// all, in three variants that differ in what they show or hide at the start and the end.
class _AnimGiftPopupCompleteLevel {
public:
    static constexpr const char* kNameAnim1 = "gift_box_0";
    static constexpr const char* kNameAnim2 = "gift_box_bounce3";
    static constexpr const char* kNameAnim3 = "gift_box_bounce2";
    static constexpr float kWaitAnim2 = 0.5f;
    static constexpr float kWaitAnim3 = 0.68f;
    static constexpr float kWaitEnd = 1.0f;

    explicit _AnimGiftPopupCompleteLevel(platform::AnimationPlayer* animGift);
    // go: what shows when the box has gone (and, in the shop, hides while it plays).
    _AnimGiftPopupCompleteLevel(platform::AnimationPlayer* animGift, platform::GameObject* go);

    // Level-complete popup: box shown, then hidden with go shown.
    void RunAnimOpenGift();
    // Shop: go hidden while the box plays, shown again after it.
    void RunAnimOpenGiftInShop();
    // Notification gift: box shown, then hidden.
    void RunAnimGiftInPopupOpenGiftNoti();

private:
    enum class Variant { PopupCompleteLevel, Shop, Noti };

    void Run(Variant variant);
    static platform::Sequence WaitAnimOpenGift(platform::Owner owner, platform::Handle<platform::AnimationPlayer> anim,
                                               platform::Handle<platform::GameObject> go, Variant variant);

    platform::Handle<platform::AnimationPlayer> _animGift;
    platform::Handle<platform::GameObject> _go;
};
