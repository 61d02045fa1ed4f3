/*
 * Feeds update messages as JSON text to the controller and checks which of them put a panel on
 * screen. A message shows only when the running version is lower than its target; a closable one
 * also needs an id other than the last one stored in the preferences, while one that cannot be
 * closed shows on each check. Shown messages are children of the controller's object, and Messages
 * collects them from there. The version comparison is tested by itself first, since the other
 * tests rest on it.
 */
#include "services/CheckUpdateController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/ObjectCreation.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "platform/save/Preferences.h"
#include "platform/sdk/Application.h"
#include "presentation/PresentationFixture.h"
#include "services/UpdateMessageController.h"
#include "services/templates/_TemplateUpdateMessage.h"

namespace {
struct VersionCase {
    const char* running;
    const char* target;
    bool lower;
};

// Parts compare as numbers, so 1.9 is lower than 1.10 although plain text order says the reverse.
// A shorter version is not lower for lacking a zero part (1.0 against 1.0.0), but is lower than
// 1.0.1. Spaces around a version are accepted, and a part too large for a 32-bit number makes the
// answer false.
TEST(CheckUpdateVersionTest, ComparesVersionsPartByPartAsNumbers) {
    const VersionCase cases[] = {
        {"1.0.0", "1.0.1", true},  {"1.0.1", "1.0.1", false}, {"1.0.2", "1.0.1", false},
        {"1.0.1", "1.1", true},    {"1.9", "1.10", true},     {"1.10", "1.9", false},
        {"1.1.0", "1.0.10", false}, {"1.0", "1.0.0", false},  {"1.0", "1.0.1", true},
        {" 2.0 ", "2.1", true},    {"2", "10", true},
        // A version that is not digits and single dots shows nothing, whichever side it is on.
        {"1.0.0", "", false},      {"1.0.0", "abc", false},   {"1.0.0", "v2.0", false},
        {"1.0.0", "2..0", false},  {"1.0.0", "2.0.", false},  {"1.0.0", "-2.0", false},
        {"1.0.0", "+2.0", false},  {"1.0.0", "99999999999.0", false},
        {"abc", "2.0", false},     {"", "2.0", false},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(CheckUpdateController::IsVersionLower(c.running, c.target), c.lower) << c.running << " < " << c.target;
}

class CheckUpdateControllerTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        _TemplateUpdateMessage::Register(platform::Resources::Default());
        platform::ObjectCreation::Publish(container);
        // One step below the default target of Message, 1.0.1, so a message shows unless a test
        // passes another target.
        platform::Application::set_version("1.0.0");
        controller = container.InstantiateComponent<CheckUpdateController>(*scene.CreateObject("CheckUpdate"));
        controller->set_prefabMessageContent(platform::Resources::Default().LoadTemplate(_TemplateUpdateMessage::kPath));
    }
    void TearDown() override {
        // The version is static and would otherwise carry over into the tests that run next.
        platform::Application::ResetToDefaults();
        PresentationFixture::TearDown();
    }
    // A panel whose destruction is pending is still a child until the engine removes it. Leaving
    // those out lets a test see the effect of a press at once, without stepping a frame.
    std::vector<UpdateMessageController*> Messages() {
        std::vector<UpdateMessageController*> shown;
        for (size_t i = 0; i < controller->gameObject().childCount(); ++i)
            if (auto* m = controller->gameObject().GetChild(i)->GetComponent<UpdateMessageController>();
                m && !m->gameObject().IsDestroyPending())
                shown.push_back(m);
        return shown;
    }
    // The target goes into the JSON as it is, without escaping, so it must hold no quotes or
    // backslashes.
    static std::string Message(int id, bool closable, const char* target = "1.0.1") {
        return R"({"messageId": )" + std::to_string(id) + R"(, "allowToClose": )" + (closable ? "true" : "false") +
               R"(, "targetVersion": ")" + target + R"(", "textTitle": "Update", "textMessage": "A new version"})";
    }

    CheckUpdateController* controller = nullptr;
};

TEST_F(CheckUpdateControllerTest, AClosableMessageShowsItsTextsOncePerId) {
    controller->CheckUpdate(Message(4, true));
    ASSERT_EQ(Messages().size(), 1u);
    UpdateMessageController* shown = Messages().front();
    EXPECT_EQ(shown->gameObject().GetComponentInChildren<platform::Label>()->text(), "Update");
    EXPECT_TRUE(shown->gameObject().FindChild("Content")->FindChild("BtnClose")->activeSelf());
    EXPECT_EQ(platform::Preferences::Default().GetInt(CheckUpdateController::KEYNAME_LAST_MESSAGE_ID), 4);

    controller->CheckUpdate(Message(4, true));
    EXPECT_EQ(Messages().size(), 1u);
    // Alternating ids show each time.
    controller->CheckUpdate(Message(5, true));
    // Only the last id is remembered: 4 is stored, then 5 replaces it, so 4 counts as new again.
    // The panels add up to 1 + 1 + 1 = 3.
    controller->CheckUpdate(Message(4, true));
    EXPECT_EQ(Messages().size(), 3u);
}

TEST_F(CheckUpdateControllerTest, AClosableMessageWithIdZeroWaitsForAnotherIdStored) {
    // With nothing stored the last id counts as 0, so a closable message with id 0 looks already
    // shown.
    controller->CheckUpdate(Message(0, true));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CheckUpdateControllerTest, AMessageThatCannotBeClosedShowsOnEveryCheckWithoutACloseButton) {
    controller->CheckUpdate(Message(4, false));
    controller->CheckUpdate(Message(4, false));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_FALSE(Messages().front()->gameObject().FindChild("Content")->FindChild("BtnClose")->activeSelf());
    // No id is stored for such a message, so it cannot hold back a closable one with the same id.
    EXPECT_FALSE(platform::Preferences::Default().HasKey(CheckUpdateController::KEYNAME_LAST_MESSAGE_ID));
}

TEST_F(CheckUpdateControllerTest, NothingForARunningVersionAsNewOrBadText) {
    // In order: an equal version, an older one, empty text, JSON cut off before its end, an id
    // that is text instead of a number, and an array where an object is expected. None may throw
    // out of CheckUpdate.
    for (const std::string& text : {Message(4, true, "1.0.0"), Message(5, false, "0.9"), std::string(),
                                    std::string("{\"messageId\": 4"), std::string(R"({"messageId": "4"})"),
                                    std::string("[1]")})
        controller->CheckUpdate(text);
    EXPECT_TRUE(Messages().empty());
    // A rejected message leaves no id behind, so a later valid one with id 4 can still show.
    EXPECT_FALSE(platform::Preferences::Default().HasKey(CheckUpdateController::KEYNAME_LAST_MESSAGE_ID));
}

TEST_F(CheckUpdateControllerTest, OnlyTheCloseButtonRemovesAMessage) {
    controller->CheckUpdate(Message(4, true));
    platform::GameObject* panel = Messages().front()->gameObject().FindChild("Content");
    EXPECT_TRUE(panel->FindChild("BtnUpdate")->GetComponent<platform::Button>()->Press());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(panel->FindChild("BtnClose")->GetComponent<platform::Button>()->Press());
    EXPECT_TRUE(Messages().empty());
}
}  // namespace
