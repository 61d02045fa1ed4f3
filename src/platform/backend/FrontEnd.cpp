/*
 * Joins the engine to the window, audio and off-screen renderer behind a few static calls. Each
 * call creates the backend object it needs.
 */
#include "platform/backend/FrontEnd.h"

#include "platform/backend/GameWindow.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/backend/SdlMixerAudio.h"
#include "platform/backend/WindowLoop.h"
#include "platform/engine/Engine.h"

namespace platform {

int FrontEnd::RunWindow(Engine& engine) {
    std::unique_ptr<GameWindow> window = GameWindow::Open({});
    if (!window) return 1;
    // Run blocks until the loop ends; the window is owned here and is destroyed on return.
    WindowLoop::Run(engine, *window);
    return 0;
}

std::unique_ptr<AudioPort> FrontEnd::MakeWindowAudio() { return std::make_unique<SdlMixerAudio>(); }

bool FrontEnd::SaveScreenshot(Engine& engine, const std::filesystem::path& file, int width, int height) {
    OffscreenRenderer renderer(width, height);
    // Checked before drawing, so a renderer that could not be set up yields false and no file is
    // written.
    if (!renderer.ok()) return false;
    renderer.Render(engine.scene());
    return renderer.SavePng(file);
}

}  // namespace platform
