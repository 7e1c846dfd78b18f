#pragma once
// Runtime: the program around the game. It opens the window (or a headless
// picture for the developer tool), the sound device (or runs silent), the
// preferences and web requests, mounts the content and owns the World. One
// main loop, two drivers: Run() follows the wall clock and the window's
// events; Frame() steps one frame of a given length, which the developer
// tool and tests call on a simulated clock.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {

namespace platform {
class Display;
class Audio;
class Input;
}  // namespace platform
class Prefs;
class Http;
class RenderSystem;

struct RuntimeOptions {
    std::string title = "Vellmark";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;             // no window: draw only into a picture
    bool silent = false;               // no sound device even if there is one
    std::filesystem::path dataDir;     // empty: the default data folder
    std::filesystem::path contentDir;  // empty: found beside the program
    bool seeded = false;
    uint64_t seed = 0;
};

class Runtime {
public:
    /// Null with `error` set when the window or the content cannot be had.
    static std::unique_ptr<Runtime> Create(const RuntimeOptions& options, std::string& error);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& GetWorld() { return *_world; }
    platform::Display& GetDisplay() { return *_display; }
    RenderSystem& GetRenderer() { return *_render; }
    Prefs& GetPrefs() { return *_prefs; }

    /// Runs frames on the wall clock until the game quits; the exit status.
    int Run();
    /// Runs one frame of `seconds`. `draw`: draw (and present) when the
    /// picture changed. False once the game has asked to quit.
    bool Frame(double seconds, bool draw = true);
    /// Draws the current state now, whether or not it changed.
    void DrawNow();
    /// Writes the last drawn picture as a PNG.
    bool SavePng(const std::filesystem::path& file, std::string& error);

private:
    Runtime() = default;
    void HandleEvents();

    RuntimeOptions _options;
    std::unique_ptr<Prefs> _prefs;
    std::unique_ptr<Http> _http;
    std::unique_ptr<platform::Display> _display;
    std::unique_ptr<platform::Input> _input;
    std::unique_ptr<platform::Audio> _audio;
    std::unique_ptr<RenderSystem> _render;
    std::unique_ptr<World> _world;
    bool _drawRequested = true;
    bool _quit = false;
};

}  // namespace engine
