/*
 * Builds one of three tool screens by name and runs it in the window or headless. Run stops at an
 * unknown name, before any frame is stepped. The screens work through button callbacks that
 * outlive the function that made them, so what a callback needs is captured in shared, handle or
 * scene-owned form. The designer keeps its state in the scene file, which is loaded again after
 * each command.
 */
#include "tools/scenes/_ToolScenes.h"

#include <memory>

#include "platform/backend/FrontEnd.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Label.h"
#include "tools/intent/_Test.h"
#include "tools/level/_DesignFolder.h"
#include "tools/level/_LevelTool.h"
#include "tools/physics/_GameController.h"
#include "tools/physics/_PhysicsBoard.h"
#include "tools/scenes/_DesignSceneView.h"
#include "tools/scenes/_ToolSceneUi.h"

namespace {
// The window has no --force: what the designer can do there instead.
constexpr const char* kAcceptInTheWindow =
    "press Random for a new level under the next free number, or replace it with huetubes_leveltool accept --force";
constexpr float kButtonRowY = -820;
constexpr float kStatusY = 860;
}  // namespace

bool _ToolScenes::IsName(std::string_view name) {
    return name == kDesigner || name == kPhysics || name == kIntentTest;
}

int _ToolScenes::Run(std::string_view name, platform::Engine& engine, bool headless, int frames,
                     const std::string& screenshot) {
    if (!Build(name, engine.scene())) return 1;
    // The window ignores frames and screenshot; they count only in a headless run.
    if (!headless) return platform::FrontEnd::RunWindow(engine);
    platform::HeadlessHarness(engine).StepFrames(frames);
    if (!screenshot.empty() && !platform::FrontEnd::SaveScreenshot(engine, screenshot)) return 1;
    return 0;
}

bool _ToolScenes::Build(std::string_view name, platform::Scene& scene) {
    // Checking first lets the last branch below take intent-test without comparing; a new name
    // needs its own branch as well as an entry in IsName.
    if (!IsName(name)) {
        platform::Log::Error(platform::Cat("no design scene \"", name, "\": designer, physics or intent-test"));
        return false;
    }
    _ToolSceneUi::AddCamera(scene);
    if (name == kDesigner) BuildDesigner(scene);
    else if (name == kPhysics) BuildPhysics(scene);
    else BuildIntentTest(scene);
    return true;
}

// Each button runs the level tool's command on the design folder's scene file, then shows the
// scene again, so the window and the command line always show the same scene.
void _ToolScenes::BuildDesigner(platform::Scene& scene) {
    // The button callbacks share ownership, which keeps the tool alive after this function
    // returns.
    auto tool = std::make_shared<_LevelTool>(_DesignFolder(_DesignFolder::DefaultRoot()), _LevelTool::GamePaths());
    platform::GameObject* status = _ToolSceneUi::Label(scene, tool->folder().ScenePath().string(), {0, kStatusY}, 28);
    // The command runs while the arguments of show are evaluated, so the file loaded here already
    // holds its result. If the load fails, the previous view stays up and the status still reports
    // the command's own outcome.
    auto show = [&scene, tool, status](const char* what, bool ok) {
        if (auto design = _DesignScene::Load(tool->folder().ScenePath())) _DesignSceneView::Rebuild(scene, *design);
        status->GetComponent<platform::Label>()->set_text(platform::Cat(what, ok ? ": done" : ": failed, see the log"));
    };
    _ToolSceneUi::Button(scene, "Random", {-375, kButtonRowY}, [tool, show] { show("random", tool->Random({})); });
    _ToolSceneUi::Button(scene, "Accept", {-125, kButtonRowY}, [tool, show] { show("accept", tool->Accept({}, false, kAcceptInTheWindow)); });
    _ToolSceneUi::Button(scene, "Next", {125, kButtonRowY}, [tool, show] { show("next", tool->Next()); });
    _ToolSceneUi::Button(scene, "Reload", {375, kButtonRowY}, [tool, show] { show("reload", tool->Reload()); });
    // Draws the scene already in the folder, so the view is filled before the first press.
    if (auto design = _DesignScene::Load(tool->folder().ScenePath())) _DesignSceneView::Rebuild(scene, *design);
}

void _ToolScenes::BuildPhysics(platform::Scene& scene) {
    _GameController& controller = _PhysicsBoard::Build(scene);
    // The callback holds a handle and tests it, so a press after the controller is gone does
    // nothing.
    platform::Handle<_GameController> handle(&controller);
    _ToolSceneUi::Button(scene, "Reset", {0, kButtonRowY}, [handle] {
        if (handle) handle->ReSetGame();
    });
    // Build leaves the balls undealt; this reset makes the first deal.
    controller.ReSetGame();
}

void _ToolScenes::BuildIntentTest(platform::Scene& scene) {
    platform::GameObject* label = _ToolSceneUi::Label(scene, "", {0, 0}, 36, {1000, 1600});
    auto* test = scene.CreateObject("Test")->AddComponent<_Test>();
    // The test component writes to this label, so it is linked as soon as both exist.
    test->text = label->GetComponent<platform::Label>();
}
