/*
 * Opens an SDL window or an offscreen surface and puts one SDL renderer on top of it, so that the
 * drawing and read-back code below is the same for both. Open gathers the SDL handles in a State
 * as it goes; an early return destroys that State and with it whatever had been created. The
 * engine's Renderer works through the same SDL renderer and may hold draws back, which is why
 * presenting and reading pixels both flush it first.
 */
#include "engine/platform/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/RendererImpl.h"

namespace engine::platform {

struct Display::State {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the headless target
    SDL_Renderer* sdl = nullptr;     // owned here, destroyed after the renderer's textures
    bool videoStarted = false;

    // The SDL renderer goes first because it draws into the surface or window, and the video
    // subsystem goes last because the window depends on it. Null handles are skipped, so a State
    // that Open abandoned halfway is released properly too.
    ~State() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Display::Display(std::unique_ptr<State> state, std::unique_ptr<Renderer> renderer)
    : _state(std::move(state)), _renderer(std::move(renderer)) {}

Display::~Display() {
    // Textures belong to the back-end renderer and must go before it.
    _renderer.reset();
    _state.reset();
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string& error) {
    // Checked before anything is created, so a zero or negative side fails the same way in both
    // modes.
    if (options.width <= 0 || options.height <= 0) {
        error = fmt::format("cannot open a display of {}x{} pixels", options.width, options.height);
        return nullptr;
    }
    auto state = std::make_unique<State>();
    if (options.headless) {
        // An opaque target: the software rasteriser blends every mode
        // correctly only into a surface without alpha, as a screen is.
        state->surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
        if (!state->surface) {
            error = fmt::format("cannot create an offscreen picture: {}", SDL_GetError());
            return nullptr;
        }
        // The software renderer draws straight into the surface's memory, so the video subsystem
        // is never started on this branch.
        state->sdl = SDL_CreateSoftwareRenderer(state->surface);
        if (!state->sdl) {
            error = fmt::format("cannot create the software renderer: {}", SDL_GetError());
            return nullptr;
        }
    } else {
        // Without any display to reach, say so before SDL tries (and prints
        // its own complaints about each kind of display it looks for).
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // An empty hint counts as no choice. A driver named through the hint skips both the
        // environment check and the rejection of invisible drivers further down.
        bool chosen = asked && *asked;
        if (!chosen && !(x11 && *x11) && !(wayland && *wayland)) {
            error = "cannot open a window: no display is available (DISPLAY and WAYLAND_DISPLAY are unset)";
            return nullptr;
        }
        // Getting here with no driver chosen and no Wayland display means DISPLAY is set, so SDL
        // is pointed at X11 alone and does not probe other drivers.
        if (!chosen && !(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = fmt::format("cannot open a window: no display is available ({})", SDL_GetError());
            return nullptr;
        }
        // Set only after the start succeeded, so that the destructor's quit matches a real init.
        state->videoStarted = true;
        // With no display at all SDL falls back to drawing nowhere. A window
        // no one can see is a failure, unless that driver was asked for.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) && !chosen) {
            error = "cannot open a window: no display could be reached";
            return nullptr;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // A window larger than the screen would hang over its edges, with
        // the controls there out of reach: it shrinks to the room the
        // desktop leaves.
        int width = options.width, height = options.height;
        SDL_Rect room{};
        // Each side is limited on its own: 1280x720 on a desktop with 1024x700 usable opens at
        // 1024x700. If the bounds cannot be read or come back empty, the requested size stands.
        if (!options.fullscreen && SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w > 0 && room.h > 0) {
            width = std::min(width, room.w);
            height = std::min(height, room.h);
        }
        state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         height, flags);
        if (!state->window) {
            error = fmt::format("cannot open a window: {}", SDL_GetError());
            return nullptr;
        }
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        state->sdl = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!state->sdl) {
            log::Info("display", "no accelerated renderer ({}); drawing in software", SDL_GetError());
            // The second attempt keeps the vsync request, and only its failure makes Open fail.
            state->sdl = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE | vsync);
        }
        if (!state->sdl) {
            error = fmt::format("cannot draw into the window: {}", SDL_GetError());
            return nullptr;
        }
    }
    // SDL's plain fills and lines ignore alpha by default; this makes them blend.
    SDL_SetRenderDrawBlendMode(state->sdl, SDL_BLENDMODE_BLEND);
    // The renderer borrows the raw SDL pointer while State keeps ownership, so State has to
    // outlive it.
    auto renderer = std::unique_ptr<Renderer>(new Renderer(std::make_unique<Renderer::Impl>(state->sdl)));
    renderer->Internal().snapToPixels = options.headless;
    return std::unique_ptr<Display>(new Display(std::move(state), std::move(renderer)));
}

// Open creates a window in every mode but headless, so a missing window is the test.
bool Display::IsHeadless() const { return _state->window == nullptr; }

PixelSize Display::DrawableSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(_state->sdl, &size.width, &size.height);
    return size;
}

PixelSize Display::WindowSize() const {
    if (!_state->window) return DrawableSize();
    PixelSize size;
    SDL_GetWindowSize(_state->window, &size.width, &size.height);
    return size;
}

void Display::Present() {
    // Draws still waiting in the batch would otherwise miss this frame.
    _renderer->Flush();
    SDL_RenderPresent(_state->sdl);
}

Image Display::ReadPixels() {
    _renderer->Flush();
    Image image;
    const PixelSize size = DrawableSize();
    image.width = size.width;
    image.height = size.height;
    // Widening the first factor makes the whole product size_t arithmetic. A 1280x720 frame takes
    // 3,686,400 bytes, with rows packed at four bytes a pixel.
    image.rgba.resize(static_cast<size_t>(size.width) * size.height * 4);
    if (SDL_RenderReadPixels(_state->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.width * 4) != 0) {
        log::Error("display", "cannot read the frame back: {}", SDL_GetError());
        // After a failed read the caller still gets a picture of the right size, filled with
        // transparent black; the log is the only sign of the failure.
        image.rgba.assign(image.rgba.size(), 0);
    }
    return image;
}

bool Display::SavePng(const std::string& path, std::string& error) {
    Image image = ReadPixels();
    // The surface borrows the image's pixels without copying them, so the image must stay alive
    // until the surface is freed. Freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = fmt::format("cannot wrap the frame: {}", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) error = fmt::format("cannot write {}: {}", path, IMG_GetError());
    return ok;
}

void Display::SetVsync(bool on) {
    // A refusal is only logged, and the caller is not told.
    if (SDL_RenderSetVSync(_state->sdl, on ? 1 : 0) != 0)
        log::Warn("display", "cannot turn vsync {}: {}", on ? "on" : "off", SDL_GetError());
}

void Display::SetScreenSaverAllowed(bool allowed) {
    // A headless display never started SDL's video subsystem, which these calls act on.
    if (IsHeadless()) return;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace engine::platform
