/*
 * Opens an SDL window with its renderer and shows the scene in it. Open acquires the video
 * subsystem, window and renderer in turn, undoing the earlier steps when one fails, and the
 * constructor builds the texture, text and painting helpers on them. PumpEvents passes pointer
 * events to the input and size changes to Screen, whose size Render then uses. Both sides share
 * mustRedraw_, which forces a draw even when the new list equals the last one presented.
 */
#include "platform/backend/GameWindow.h"

#include <SDL.h>

#include "platform/backend/DrawListPainter.h"
#include "platform/backend/FontLocator.h"
#include "platform/backend/PngCodec.h"
#include "platform/backend/SceneDrawList.h"
#include "platform/backend/PointerTranslator.h"
#include "platform/backend/TextPainter.h"
#include "platform/backend/TextureCache.h"
#include "platform/core/Log.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace platform {
namespace {

// The surface borrows the decoded pixels, so the image must outlive it. SDL keeps its own copy of
// the icon, which is why both can go once it is set.
void SetIcon(SDL_Window* window, const std::string& sprite) {
    const std::optional<RgbaImage> icon = PngCodec::Load(TextureCache::DefaultRoot() / sprite);
    if (!icon) return;  // logged; the window keeps the system's icon
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(icon->pixels().data()), icon->width(),
                                                              icon->height(), 32, icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(Cat("no window: SDL video cannot start: ", SDL_GetError()));
        return nullptr;
    }
    // SDL reads the vsync hint when the renderer is created and the scale quality when a texture
    // is, so both are set before either exists.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(Cat("no window: ", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (!options.icon.empty()) SetIcon(window, options.icon);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing where no accelerated driver works.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(Cat("no window renderer: ", SDL_GetError()));
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer));
}

// The painter keeps a reference to the textures and a pointer to the text, so those members must
// be declared, and thus built, before it.
GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer, TextureCache::DefaultRoot())),
      text_(std::make_unique<TextPainter>(renderer, FontLocator::Find())),
      painter_(std::make_unique<DrawListPainter>(renderer, *textures_, text_.get())) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(Cat("window renderer: ", info.name));
    UpdateScreenSize();
}

// The helpers go before the renderer because destroying a renderer also frees its textures, which
// the caches would then free again.
GameWindow::~GameWindow() {
    painter_.reset();
    text_.reset();
    textures_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Measured in drawable pixels, not window units: a 540 wide window on a display of scale 2 gives
// 1080.
void GameWindow::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);  // the safe area is the whole window
    mustRedraw_ = true;
}

// Drains the whole queue even after a quit event, so nothing is left over for a later call.
bool GameWindow::PumpEvents(Input& input) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) {
            const auto what = event.window.event;
            if (what == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
            if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_RESTORED) mustRedraw_ = true;
            continue;
        }
        // Read again for each event, since the window may have been resized since the last one.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Vec2 windowSize{static_cast<float>(ww), static_cast<float>(wh)};
        const Vec2 outputSize{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        if (auto pointer = PointerTranslator::PointerOf(event, windowSize, outputSize)) input.QueuePointer(*pointer);
    }
    return open;
}

void GameWindow::Render(Scene& scene) {
    // Leaves mustRedraw_ as it is, so a pending redraw still happens once the window has a size
    // again.
    if (Screen::width() <= 0 || Screen::height() <= 0) return;  // minimised
    DrawList list = SceneDrawList::Build(scene, *textures_, text_.get());
    if (!mustRedraw_ && list == onScreen_) return;
    painter_->Paint(list);
    SDL_RenderPresent(renderer_);
    // Stored only after presenting, so that onScreen_ matches what the player sees.
    onScreen_ = std::move(list);
    mustRedraw_ = false;
    ++framesDrawn_;
}

}  // namespace platform
