#include <CLI/CLI.hpp>

#include "platform/backend/FrontEnd.h"
#include "platform/engine/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"Hue Tubes: a tube-and-ball colour-sorting puzzle"};
    bool headless = false;
    int frames = 0;
    std::string dataDir;
    std::string screenshot;
    app.add_flag("--headless", headless, "run without a window, on the manual clock");
    app.add_option("--frames", frames, "headless: number of frames to step, then exit")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "folder for the save file, preferences and logs");
    app.add_option("--screenshot", screenshot, "headless: after the frames, draw the screen off-screen into this PNG");
    CLI11_PARSE(app, argc, argv);

    platform::Engine engine;
    if (!headless) return platform::FrontEnd::RunWindow(engine);
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    if (!screenshot.empty() && !platform::FrontEnd::SaveScreenshot(engine, screenshot)) return 1;
    return 0;
}
