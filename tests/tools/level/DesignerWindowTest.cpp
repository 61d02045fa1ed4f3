#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/HeadlessHarness.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/save/TempFolder.h"
#include "tools/level/_DesignFolder.h"
#include "tools/level/_DesignScene.h"
#include "tools/scenes/_ToolScenes.h"

namespace {
// The designer window over a fresh design folder, on the manual clock.
class DesignerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv(_DesignFolder::kOverrideVariable, design.path().c_str(), 1);
        ASSERT_TRUE(_ToolScenes::Build(_ToolScenes::kDesigner, engine.scene()));
        harness.StepFrame();
    }
    void TearDown() override { unsetenv(_DesignFolder::kOverrideVariable); }

    void Press(const std::string& button) {
        const platform::Rect rect =
            engine.scene().Find("Button " + button)->GetComponent<platform::RectTransform>()->ScreenRect();
        harness.TapScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
        harness.StepFrame();
    }

    TempFolder design;
    platform::Engine engine;
    platform::HeadlessHarness harness{engine};
};
}  // namespace

// Accepting a level under a number already stored says what to do in the window, which has no
// --force; Random then gives the next free number and the accept goes through.
TEST_F(DesignerWindowTest, AcceptOfAStoredNumberSaysWhatToDoInTheWindow) {
    Press("Random");
    Press("Accept");
    const _DesignFolder folder(design.path());
    ASSERT_TRUE(std::filesystem::exists(folder.TemplatePath(_DesignFolder::kLevels, 0)));
    _DesignScene scene = *_DesignScene::Load(folder.ScenePath());
    scene.settings._numLevel = 0;
    ASSERT_TRUE(scene.Save(folder.ScenePath()));

    platform::Log::StartRecording();
    Press("Accept");
    EXPECT_TRUE(platform::Log::RecordedContains("press Random for a new level"));
    EXPECT_FALSE(platform::Log::RecordedContains("exists; --force replaces it"));
    platform::Log::StopRecording();
    Press("Random");
    Press("Accept");
    EXPECT_TRUE(std::filesystem::exists(folder.TemplatePath(_DesignFolder::kLevels, 1)));
}
