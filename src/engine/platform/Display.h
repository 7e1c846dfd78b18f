#pragma once
// The game's one output: a resizable window, or, when headless, an offscreen
// RGBA picture drawn by the software rasteriser (it needs no display and
// gives identical pixels for identical input). The display owns the
// renderer and every texture in it; open one at start-up and destroy it
// last among the drawing objects. Nothing reaches the screen until Present.

#include <memory>
#include <string>

#include "engine/platform/DrawTypes.h"
#include "engine/platform/Image.h"

namespace engine::platform {

class Renderer;

struct DisplayOptions {
    std::string title = "Vellmark";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
    bool vsync = true;
};

class Display {
public:
    /// Null with `error` set (one line, fit to show the player) on failure.
    static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool IsHeadless() const;
    /// The size of what is drawn, in pixels.
    PixelSize DrawableSize() const;
    /// The window's size in the units pointer events use (the drawable size
    /// when headless).
    PixelSize WindowSize() const;

    Renderer& GetRenderer() { return *_renderer; }

    /// Sends what has been drawn to the window.
    void Present();
    /// The frame drawn so far. On a window, read it before Present: after it
    /// the back buffer's contents are undefined.
    Image ReadPixels();
    bool SavePng(const std::string& path, std::string& error);

    void SetVsync(bool on);
    /// Whether the screen may blank while the game runs; the game keeps it awake.
    void SetScreenSaverAllowed(bool allowed);

private:
    struct State;
    Display(std::unique_ptr<State> state, std::unique_ptr<Renderer> renderer);

    std::unique_ptr<State> _state;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace engine::platform
