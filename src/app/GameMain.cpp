#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/_DataInGame.h"
#include "platform/backend/FrontEnd.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/sdk/DesktopServices.h"
#include "platform/sdk/IntentExtraParser.h"
#include "startup/GameScene.h"
#include "tools/scenes/_ToolScenes.h"

namespace {
constexpr const char* kLogFileName = "huetubes.log";

// The player's folder exists before anything is written there, the log file first.
std::filesystem::path PrepareDataFolder(const std::string& explicitFolder) {
    const std::filesystem::path folder = platform::DataFolder::Resolve(explicitFolder);
    platform::DataFolder::Use(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        platform::Log::Error(platform::Cat("data folder ", folder.string(), " cannot be made: ", error.message()));
    else
        platform::Log::SetFile(folder / kLogFileName);
    return folder;
}

void StartAtLevel(_DataInGame& data, int numLevel) {
    data.set_numCurrentLevel(numLevel);
    data.set_isTutorial(numLevel < 3);
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Hue Tubes: a tube-and-ball colour-sorting puzzle"};
    bool headless = false;
    int frames = 0;
    std::string dataDir;
    std::vector<std::string> intentExtras;
    std::optional<int> startLevel;
    std::string screenshot;
    app.add_flag("--headless", headless, "run without a window, on the manual clock");
    app.add_option("--frames", frames, "headless: number of frames to step, then exit")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "folder for the save file, preferences and logs");
    app.add_option("--level", startLevel, "start at this level number (0-based: 0 to 2 are the tutorial), kept as the current level")
        ->check(CLI::NonNegativeNumber);
    app.add_option(std::string(platform::IntentExtraParser::kOption), intentExtras,
                   "KEY=TEXT: a string extra of the launch intent (repeatable)");
    app.add_option("--screenshot", screenshot, "headless: after the frames, draw the screen off-screen into this PNG");
    std::string toolScene;
    app.add_option("--scene", toolScene, "open a design scene instead of the game: designer, physics or intent-test")
        ->check(CLI::IsMember({_ToolScenes::kDesigner, _ToolScenes::kPhysics, _ToolScenes::kIntentTest}));
    CLI11_PARSE(app, argc, argv);

    const std::filesystem::path folder = PrepareDataFolder(dataDir);
    platform::Engine engine;
    platform::DesktopServices::Options options;
    options.dataFolder = folder;
    options.intentExtras = platform::IntentExtraParser::FromAssignments(intentExtras);
    if (!headless) options.audio = platform::FrontEnd::MakeWindowAudio();
    platform::DesktopServices services(engine, std::move(options));
    if (!toolScene.empty()) return _ToolScenes::Run(toolScene, engine, headless, frames, screenshot);
    try {
        GameScene scene(engine);
        scene.Start();
        // Before the first frame, when the level is built.
        if (startLevel) StartAtLevel(scene.container().Resolve<_DataInGame>(), *startLevel);
        if (!headless) return platform::FrontEnd::RunWindow(engine);
        platform::HeadlessHarness harness(engine);
        harness.StepFrames(frames);
        if (!screenshot.empty() && !platform::FrontEnd::SaveScreenshot(engine, screenshot)) return 1;
    } catch (const std::exception& e) {
        platform::Log::Error(platform::Cat("the game could not start: ", e.what()));
        return 1;
    }
    return 0;
}
