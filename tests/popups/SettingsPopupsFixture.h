/*
 * Gives popup tests a running board scene and helpers that reach the parts of a popup by object
 * name. Show asks the registry for a popup and returns the wanted component; Press and SpriteOf
 * then search below it with Find. Step moves the scene's time on, which closes and delayed actions
 * depend on. Googletest makes a new fixture object for each test, so no popup or saved value is
 * carried over in the board member.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "board/BoardSceneFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "popups/_PopupInGame.h"

// The game's scene at a pack level, its launch splash gone, with the popups opened through the
// registry as the game opens them.
class SettingsPopupsFixture : public ::testing::Test {
protected:
    template <class Popup>
    Popup* Show(_TypePopup type) {
        platform::GameObject* object = registry().GetShowPopupInGame(type);
        return object ? object->GetComponent<Popup>() : nullptr;
    }
    _PopupInGame& registry() { return board.container().Resolve<_PopupInGame>(); }

    // The first object of that name under root, depth first.
    static platform::GameObject* Find(platform::GameObject& root, const std::string& name) {
        // The root itself is not compared. A child's whole branch is searched before its next
        // sibling, so when two parts share a name the earlier branch wins.
        for (size_t i = 0; i < root.childCount(); ++i) {
            platform::GameObject* child = root.GetChild(i);
            if (child->name() == name) return child;
            if (platform::GameObject* found = Find(*child, name)) return found;
        }
        return nullptr;
    }
    static bool Press(platform::Component& popup, const std::string& button) {
        platform::GameObject* object = Find(popup.gameObject(), button);
        EXPECT_NE(object, nullptr) << button;
        // False means that the object is missing, which also fails the test, or that the button
        // took no tap.
        return object && object->GetComponent<platform::Button>()->Press();
    }
    static std::string SpriteOf(platform::Component& popup, const std::string& name) {
        platform::GameObject* object = Find(popup.gameObject(), name);
        return object ? object->GetComponent<platform::Image>()->sprite() : "?";
    }
    void Step(double seconds) { board.harness.StepSeconds(seconds); }
    bool uiInUse() { return board.playerState().isClickUiInGame(); }
    bool Requested(_TypePopup type) {
        // The list also holds requests that opened nothing, so a match does not prove that the
        // popup is showing.
        for (_TypePopup requested : registry().listPopupRequested())
            if (requested == type) return true;
        return false;
    }

    BoardScene board{3};
};
