/*
 * Follows an update message from the remote setting to the labels on screen, with the whole game
 * scene running. The message is placed in the scripted remote config before the game starts, then
 * the test answers the config's steps and lets frames pass. What counts as shown is read from the
 * scene's objects, not from the controllers' own state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/ui/Label.h"
#include "services/CheckUpdateController.h"
#include "services/UpdateMessageController.h"
#include "startup/GameSceneFixture.h"

namespace {
using Outcome = platform::RemoteConfigPort::FetchOutcome;
using Status = platform::RemoteConfigPort::DependencyStatus;

// The game's scene with a remote update message for a version newer than any the game runs.
class UpdateCheckFlowTest : public GameSceneFixture {
protected:
    void StartWithRemoteMessage() {
        // The setting's value is itself JSON text, joined here from two raw strings. The target
        // version is far above the running one, so the message applies.
        services.remoteConfig.values["latest_version_code"] =
            R"({"messageId": 3, "allowToClose": true, "targetVersion": "999.0.0", )"
            R"("textTitle": "NEW VERSION", "textMessage": "Please update"})";
        StartGame();
        harness.StepFrame();  // components start
    }
    void SettleRemote() {
        services.remoteConfig.CompleteFix(Status::Available);
        services.remoteConfig.CompleteFetch(Outcome::Success);
        services.remoteConfig.CompleteActivate();
    }
    // Leaves out messages that are inactive, directly or through a parent, and those already
    // marked for destruction but still found in the scene.
    std::vector<UpdateMessageController*> Shown() {
        std::vector<UpdateMessageController*> shown;
        for (UpdateMessageController* message : game->scene().FindObjectsOfType<UpdateMessageController>())
            if (message->gameObject().activeInHierarchy() && !message->gameObject().IsDestroyPending())
                shown.push_back(message);
        return shown;
    }
    static std::vector<std::string> Texts(const UpdateMessageController& message) {
        std::vector<std::string> texts;
        for (const platform::Label* label : message.gameObject().GetComponentsInChildren<platform::Label>())
            texts.push_back(label->text());
        return texts;
    }

    platform::HeadlessHarness harness{engine};
};
}  // namespace

// From the remote setting to the message on screen: nothing shows until the remote settings
// have settled, then the message with its texts.
TEST_F(UpdateCheckFlowTest, TheRemoteMessageIsShownOnceTheRemoteSettingsHaveSettled) {
    StartWithRemoteMessage();
    harness.StepSeconds(0.5);
    EXPECT_TRUE(Shown().empty()) << "the remote settings have not settled";
    SettleRemote();
    harness.StepSeconds(0.5);
    const std::vector<UpdateMessageController*> shown = Shown();
    // Exactly one message, so a duplicate fails too; it also guards the access to the first
    // element.
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<std::string> texts = Texts(*shown[0]);
    // Searches among the labels instead of comparing the list, so other labels on the message, and
    // their order, do not matter.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "NEW VERSION"), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Please update"), texts.end()) << ::testing::PrintToString(texts);
}
