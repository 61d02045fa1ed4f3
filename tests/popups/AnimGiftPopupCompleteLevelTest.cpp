/*
 * Plays each of the three gift box sequences in a fresh engine and samples it just before and just
 * after each switch. The player sits on the box object, which the sequence shows at its start and
 * hides at its end, while a second object is switched as the variant demands. Time starts at zero
 * with the call, because nothing is stepped before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/_DataAnimGiftBox.h"
#include "platform/engine/2d/AnimationPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "popups/_AnimGiftPopupCompleteLevel.h"

namespace {
// The member pointer lets one loop body drive all three methods. The flags are the second object's
// active state before the call, right after it and once the box is gone.
struct Variant {
    void (_AnimGiftPopupCompleteLevel::*run)();
    bool goAtStart, goWhilePlaying, goAtEnd;
};
}  // namespace

TEST(AnimGiftPopupCompleteLevelTest, BoxPlaysItsThreeAnimationsOverTwoPointEighteenSecondsInEachVariant) {
    const Variant variants[] = {
        {&_AnimGiftPopupCompleteLevel::RunAnimOpenGift, false, false, true},
        {&_AnimGiftPopupCompleteLevel::RunAnimOpenGiftInShop, true, false, true},
        {&_AnimGiftPopupCompleteLevel::RunAnimGiftInPopupOpenGiftNoti, false, false, false},
    };
    for (const Variant& v : variants) {
        platform::Engine engine;
        platform::GameObject* box = engine.scene().CreateObject("GiftBox");
        auto* player = box->AddComponent<platform::AnimationPlayer>();
        _DataAnimGiftBox::Load(_DataAnimGiftBox::AssetPath()).AddTo(*player);
        platform::GameObject* go = engine.scene().CreateObject("TextNothing");
        box->SetActive(false);
        go->SetActive(v.goAtStart);
        _AnimGiftPopupCompleteLevel anim(player, go);

        (anim.*v.run)();
        EXPECT_TRUE(box->activeSelf());
        EXPECT_EQ(go->activeSelf(), v.goWhilePlaying);
        EXPECT_EQ(player->currentAnimation(), "gift_box_0");
        EXPECT_FALSE(player->currentFrame().empty()) << "the shipped frames are listed";
        // Steps to an absolute engine time, not by an interval. The 1e-4 slack keeps rounding in
        // the summed 0.01 s steps from adding a step too many, which matters as the probes sit
        // 0.01 s either side of 0.5, 1.18 and 2.18 s.
        auto at = [&](float seconds) {
            while (engine.time().time() < seconds - 1e-4) engine.Step(0.01f);
        };
        at(0.49f);
        EXPECT_EQ(player->currentAnimation(), "gift_box_0");
        at(0.51f);
        EXPECT_EQ(player->currentAnimation(), "gift_box_bounce3");
        at(1.17f);
        EXPECT_EQ(player->currentAnimation(), "gift_box_bounce3");
        at(1.19f);
        EXPECT_EQ(player->currentAnimation(), "gift_box_bounce2");
        at(2.17f);
        EXPECT_TRUE(box->activeSelf());
        at(2.19f);
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(go->activeSelf(), v.goAtEnd);
    }
}
