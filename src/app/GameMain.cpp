/*
 * Reads the command line, prepares the folders and engine, then runs either a design scene or the
 * game, in a window or headless. Each option's text goes through a validator before its value is
 * stored, and a validator's non-empty result is the error the user sees. After parsing, the order
 * is fixed: data folder and log file, assets, engine, services, scene. The services are set up
 * from ads.json and the options, and the scenes run on the same engine. A step that fails ends the
 * process with a non-zero code.
 */
#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/_DataInGame.h"
#include "platform/backend/FrontEnd.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/core/Log.h"
#include "platform/engine/AssetRoot.h"
#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/sdk/DesktopServices.h"
#include "platform/sdk/IntentExtraParser.h"
#include "platform/sdk/LocalAdNetworkSettings.h"
#include "startup/GameScene.h"
#include "tools/scenes/_ToolScenes.h"

namespace {
constexpr const char* kLogFileName = "huetubes.log";

// The player's folder exists before anything is written there, the log file first. A folder
// the game cannot write in would lose the whole session's progress: nothing, and one line.
std::optional<std::filesystem::path> PrepareDataFolder(const std::string& explicitFolder) {
    const std::filesystem::path folder = platform::DataFolder::Resolve(explicitFolder);
    // An empty text from Prepare means the folder is usable. A problem goes to the error stream,
    // since the log file is not set yet, and the prefix tells a folder given by option from the
    // default one.
    if (const std::string problem = platform::DataFolder::Prepare(folder); !problem.empty()) {
        std::cerr << (explicitFolder.empty() ? "data folder " : "--data-dir: ") << folder.string() << " " << problem
                  << "\n";
        return std::nullopt;
    }
    platform::DataFolder::Use(folder);
    platform::Log::SetFile(folder / kLogFileName);
    return folder;
}

// Option values get a short message of their own: CLI11's range check prints the full range of
// a double, and takes the next option's name as a value.
std::string MissingValue(const std::string& text) {
    double number = 0;
    // A number must use up the whole text. That keeps "-.5" from being taken for an option: its
    // second character is no digit, yet it parses in full. "--headless" fails both tests and is
    // reported as a missing value, while "-5x" passes here and is left to the range check.
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), number).ptr == text.data() + text.size();
    if (text.size() > 1 && text[0] == '-' && !std::isdigit(static_cast<unsigned char>(text[1])) && !isNumber)
        return "a value is missing before " + text;
    // CLI11 takes an empty string from a validator as success.
    return {};
}

// A value from low to high, written as nothing but the value; a number must be finite (CLI11's
// range check lets "nan" through).
template <class Value>
CLI::Validator InRange(Value low, Value high, const char* what, const char* name) {
    // The lambda captures by copy because it runs during parsing, long after this function has
    // returned. Only the pointer in `what` is copied, so it must point to text that lasts, such as
    // a literal.
    return CLI::Validator(
        [=](std::string& text) {
            if (std::string missing = MissingValue(text); !missing.empty()) return missing;
            Value value{};
            // For an int, "1.5" stops at the point and leaves end short of the text's end, so it
            // is refused; a value too large for the type sets error instead.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // NaN compares false with both bounds, so only the isfinite test stops it. The cast
            // lets the same test serve whole numbers.
            if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)) ||
                value < low || value > high)
                return platform::Cat("\"", text, "\" is not ", what, " from ", low, " to ", high);
            return std::string();
        },
        name);
}

// Both bounds are allowed. "-1" is no missing value, as a digit follows the dash, so the range
// message refuses it.
CLI::Validator Count(int max) { return InRange(0, max, "a whole number", "COUNT"); }
CLI::Validator Number(double low, double high) { return InRange(low, high, "a number", "NUMBER"); }

// A folder whose name starts with a dash, such as "-saves", is taken for an option; "./-saves"
// gets through.
const CLI::Validator kFolder(
    [](std::string& text) {
        if (text.empty()) return std::string("needs a folder, not an empty text");
        return MissingValue(text);
    },
    "DIR");
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Hue Tubes: a tube-and-ball colour-sorting puzzle"};
    bool headless = false;
    int frames = 0;
    std::string dataDir;
    std::string assetDir;
    std::vector<std::string> intentExtras;
    // Level 0 is a valid choice, so an optional is needed to tell it from no option at all.
    std::optional<int> startLevel;
    std::string screenshot;
    // Left empty unless given, so that the values read from ads.json stand.
    std::optional<double> adFillRate, adSeconds;
    std::optional<int> adLatencyMs;
    app.add_flag("--headless", headless, "run without a window, on the manual clock");
    app.add_option("--frames", frames, "headless: number of frames to step, then exit")->check(Count(std::numeric_limits<int>::max()));
    app.add_option("--data-dir", dataDir, "folder for the save file, preferences and logs")->check(kFolder);
    app.add_option("--assets", assetDir, "folder of the game's assets (data and Resources); also HUETUBES_ASSETS")
        ->check(kFolder);
    app.add_option("--level", startLevel, "start at this level number (0-based: 0 to 2 are the tutorial), kept as the current level")
        ->check(Count(_DataInGame::kLastLevel));
    app.add_option(std::string(platform::IntentExtraParser::kOption), intentExtras,
                   "KEY=TEXT: a string extra of the launch intent (repeatable)");
    app.add_option("--screenshot", screenshot, "headless: after the frames, draw the screen off-screen into this PNG");
    std::string toolScene;
    app.add_option("--scene", toolScene, "open a design scene instead of the game: designer, physics or intent-test")
        ->check(CLI::IsMember({_ToolScenes::kDesigner, _ToolScenes::kPhysics, _ToolScenes::kIntentTest}));
    app.add_option("--ad-fill", adFillRate, "share of ad loads that get an ad, 0 to 1 (default 1; also \"fillRate\" in ads.json)")
        ->check(Number(0, 1));
    app.add_option("--ad-latency-ms", adLatencyMs, "milliseconds an ad takes to load (also \"loadLatencyMs\" in ads.json)")
        ->check(Count(platform::LocalAdNetworkSettings::kMaxLoadLatencyMs));
    app.add_option("--ad-seconds", adSeconds, "seconds a full-screen ad stays up (also \"fullScreenSeconds\" in ads.json)")
        ->check(Number(platform::LocalAdNetworkSettings::kMinFullScreenSeconds,
                      platform::LocalAdNetworkSettings::kMaxFullScreenSeconds));
    // This macro returns from main on a bad option, and also after --help, so neither touches the
    // data folder.
    CLI11_PARSE(app, argc, argv);

    const std::optional<std::filesystem::path> dataFolder = PrepareDataFolder(dataDir);
    if (!dataFolder) return 1;
    const std::filesystem::path& folder = *dataFolder;
    if (!platform::AssetRoot::Resolve(assetDir)) return 1;
    // Declared before the services and the scene, which both work on it, so it is destroyed after
    // them.
    platform::Engine engine;
    platform::DesktopServices::Options options;
    options.dataFolder = folder;
    options.intentExtras = platform::IntentExtraParser::FromAssignments(intentExtras);
    // The data folder's ads.json first; the command line overrides it.
    options.ads = platform::LocalAdNetworkSettings::Read(folder);
    // The test is for presence, not value: --ad-fill 0 does override the file.
    if (adFillRate) options.ads.fillRate = *adFillRate;
    if (adLatencyMs) options.ads.loadLatency = std::chrono::milliseconds(*adLatencyMs);
    if (adSeconds) options.ads.fullScreenSeconds = *adSeconds;
    if (!headless) options.audio = platform::FrontEnd::MakeWindowAudio();
    // The options are moved from here, so every setting must be made above this line.
    platform::DesktopServices services(engine, std::move(options));
    // A design scene replaces the game entirely: no GameScene is made and --level has no effect.
    if (!toolScene.empty()) return _ToolScenes::Run(toolScene, engine, headless, frames, screenshot);
    try {
        GameScene scene(engine);
        scene.Start();
        // Before the first frame, when the level is built.
        if (startLevel) scene.container().Resolve<_DataInGame>().StartAtLevel(*startLevel);
        // The window loop's result becomes the exit code; --frames and --screenshot play no part
        // in this branch.
        if (!headless) return platform::FrontEnd::RunWindow(engine);
        platform::HeadlessHarness harness(engine);
        harness.StepFrames(frames);
        // Drawn after the last step, so the picture shows the state that the requested frames led
        // to.
        if (!screenshot.empty() && !platform::FrontEnd::SaveScreenshot(engine, screenshot)) return 1;
    } catch (const std::exception& e) {
        platform::Log::Error(platform::Cat("the game could not start: ", e.what()));
        return 1;
    }
    return 0;
}
