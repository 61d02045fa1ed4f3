/*
 * Drives the display's buttons with separate press, move and release steps, because a plain tap
 * could not tell acting on the press from acting on the release. Effects are read from outside the
 * buttons: the number of ads shown, whether a popup is active, and which sprites are in the draw
 * list. A new game scene for each button keeps those readings from mixing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/HudFixture.h"
#include "platform/backend/UiDrawList.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
using Sprites = _UiInGamePlaySprites;

constexpr platform::Vec2 kOverTheBoard{540, 1000};  // no button of the display there

platform::Vec2 CentreOf(HudScene& game, const char* button) {
    const platform::Rect rect = game.Find(button).GetComponent<platform::RectTransform>()->ScreenRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// Whether the display draws the sprite this frame, as the window would.
bool Drawn(HudScene& game, const std::string& sprite) {
    // The list is built anew on each call, so it reflects the current state. The two callbacks
    // return made-up image and text sizes, as only the image names are compared.
    platform::DrawList list;
    platform::UiDrawList::Append(
        game.board.scene(), [](const std::string&) { return platform::Vec2{1, 1}; },
        [](const std::string&, float size) { return platform::Vec2{size, size}; }, list);
    for (const platform::DrawCommand& command : list.commands)
        if (command.image == sprite) return true;
    return false;
}

// A popup that is not found counts as closed, just like one that exists but is inactive.
bool PopupOpen(HudScene& game, _TypePopup type) {
    platform::GameObject* popup = game.popups().FindPopup(type);
    return popup && popup->activeSelf();
}
}  // namespace

// Each button of the display does nothing while held and nothing when the finger slides off it
// before the release; released over it, it acts.
TEST(HudButtonReleaseTest, AButtonActsOnlyWhenReleasedOverIt) {
    struct Case {
        const char* button;
        std::function<int(HudScene&)> acted;
    };
    const Case cases[] = {
        {"BtnSkip", [](HudScene& game) { return game.Shows(); }},
        {"BtnAddTube", [](HudScene& game) { return game.Shows(); }},
        {"BtnSettings", [](HudScene& game) { return PopupOpen(game, _TypePopup::Settings) ? 1 : 0; }},
        {"BtnShop", [](HudScene& game) { return PopupOpen(game, _TypePopup::Shop) ? 1 : 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        HudScene game;
        // A loaded rewarded ad lets the skip and add-tube buttons show one as soon as they act,
        // which is what their count relies on.
        game.Ready(HudScene::Format::Rewarded);
        platform::HeadlessHarness& harness = game.board.harness;
        const platform::Vec2 on = CentreOf(game, c.button);

        harness.PressScreen(on);
        harness.StepSeconds(0.5);
        EXPECT_EQ(c.acted(game), 0) << "held";
        harness.MoveScreen(kOverTheBoard);
        harness.ReleaseScreen(kOverTheBoard);
        harness.StepSeconds(0.5);
        EXPECT_EQ(c.acted(game), 0) << "slid off before the release";

        // The same scene is used again, so a total of exactly 1 also shows that the abandoned
        // press added nothing later.
        harness.PressScreen(on);
        harness.MoveScreen(on + platform::Vec2{20, 10});  // still on the button
        harness.ReleaseScreen(on + platform::Vec2{20, 10});
        harness.StepSeconds(0.5);
        EXPECT_EQ(c.acted(game), 1) << "released over it";
    }
}

// Follows one press through hold, slide and release: the pressed sprite replaces the normal one
// rather than being drawn over it, and it goes as soon as the finger is off the button, before the
// release.
TEST(HudButtonReleaseTest, APressedButtonShowsItsPressedSpriteWhileHeld) {
    HudScene game;
    game.Ready(HudScene::Format::Rewarded);
    platform::HeadlessHarness& harness = game.board.harness;
    harness.PressScreen(CentreOf(game, "BtnSkip"));
    harness.StepSeconds(0.5);
    EXPECT_TRUE(Drawn(game, Sprites::kSkipPressed));
    EXPECT_FALSE(Drawn(game, Sprites::kSkip));
    EXPECT_TRUE(Drawn(game, Sprites::kUndo)) << "the other buttons keep their looks";
    harness.MoveScreen(kOverTheBoard);
    EXPECT_FALSE(Drawn(game, Sprites::kSkipPressed)) << "off the button";
    harness.ReleaseScreen(kOverTheBoard);
    EXPECT_TRUE(Drawn(game, Sprites::kSkip));
    // The ad was ready, so a count of 0 means that the release off the button did not trigger the
    // skip.
    EXPECT_EQ(game.Shows(), 0);
}
