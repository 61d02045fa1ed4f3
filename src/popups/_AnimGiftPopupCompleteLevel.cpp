/*
 * Plays the gift box opening as a coroutine; the public entry points differ only in the variant
 * they pass to Run. The coroutine is static and takes its own handles, so it never touches this
 * object once started. It looks each handle up again after a wait, because the box or go may have
 * been destroyed meanwhile.
 */
#include "popups/_AnimGiftPopupCompleteLevel.h"

#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/SequenceScheduler.h"
#include "platform/tasks/WaitForSeconds.h"

namespace {
void SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.get()) o->SetActive(active);
}

void SetAnimation(const platform::Handle<platform::AnimationPlayer>& anim, const char* name) {
    if (platform::AnimationPlayer* player = anim.get()) player->SetAnimation(name, false);
}
}  // namespace

_AnimGiftPopupCompleteLevel::_AnimGiftPopupCompleteLevel(platform::AnimationPlayer* animGift) : _animGift(animGift) {}
_AnimGiftPopupCompleteLevel::_AnimGiftPopupCompleteLevel(platform::AnimationPlayer* animGift, platform::GameObject* go)
    : _animGift(animGift), _go(go) {}

void _AnimGiftPopupCompleteLevel::RunAnimOpenGift() { Run(Variant::PopupCompleteLevel); }
void _AnimGiftPopupCompleteLevel::RunAnimOpenGiftInShop() { Run(Variant::Shop); }
void _AnimGiftPopupCompleteLevel::RunAnimGiftInPopupOpenGiftNoti() { Run(Variant::Noti); }

void _AnimGiftPopupCompleteLevel::Run(Variant variant) {
    platform::AnimationPlayer* player = _animGift.get();
    if (!player) return;
    platform::RunSequence(WaitAnimOpenGift(player->gameObject(), _animGift, _go, variant));
}

// Owned by the box's object, so the opening ends with it.
platform::Sequence _AnimGiftPopupCompleteLevel::WaitAnimOpenGift(platform::Owner,
                                                                 platform::Handle<platform::AnimationPlayer> anim,
                                                                 platform::Handle<platform::GameObject> go,
                                                                 Variant variant) {
    // The object the player sits on is what gets shown and hidden. Without a player this is null
    // and SetActive skips it.
    const platform::Handle<platform::GameObject> box = anim ? &anim->gameObject() : nullptr;
    SetActive(box, true);
    if (variant == Variant::Shop) SetActive(go, false);
    SetAnimation(anim, kNameAnim1);
    // Counted from the start, the second animation begins at 0.5 s, the third at 1.18 s, and the
    // box hides at 2.18 s.
    co_await platform::WaitForSeconds(kWaitAnim2);
    SetAnimation(anim, kNameAnim2);
    co_await platform::WaitForSeconds(kWaitAnim3);
    SetAnimation(anim, kNameAnim3);
    co_await platform::WaitForSeconds(kWaitEnd);
    SetActive(box, false);
    // Noti leaves go as it was, even if one was given. With the one-argument constructor go is
    // empty and this does nothing.
    if (variant != Variant::Noti) SetActive(go, true);
}
