/*
 * Builds the engine's services in dependency order, drives them frame by frame and takes them down
 * again. Create wires the display, renderer, audio, preferences, web and world together, and
 * publishes several of them through process-wide setters. Run times the loop and calls Frame,
 * which handles events, steps the world, updates audio and presents. Drawing happens inside the
 * world's step through a hook. The destructor withdraws each published pointer before its object
 * goes.
 */
#include "engine/runtime/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/runtime/Application.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/Paths.h"
#include "engine/util/RandomSource.h"

namespace engine {

std::unique_ptr<Runtime> Runtime::Create(const RuntimeOptions& options, std::string& error) {
    // Any early return below destroys this partly built object, and the destructor copes with
    // members still null.
    std::unique_ptr<Runtime> rt(new Runtime());
    rt->_options = options;

    // This must come before Prefs is created further down, since that reads Paths::DataDir().
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
    if (options.seeded) RandomSource::Default().Seed(options.seed);

    std::filesystem::path content = options.contentDir;
    if (content.empty()) {
        auto found = Paths::FindContent();
        if (!found) {
            error = "the game's content was not found beside the program (build it, or set VELLMARK_CONTENT)";
            return nullptr;
        }
        content = *found;
    }
    if (!Resources::Mount(content.string())) {
        error = "the content folder " + content.string() + " has no content.index";
        return nullptr;
    }

    platform::DisplayOptions display;
    display.title = options.title;
    display.width = options.width;
    display.height = options.height;
    display.fullscreen = options.fullscreen;
    display.headless = options.headless;
    display.vsync = Application::Vsync();
    rt->_display = platform::Display::Open(display, error);
    if (!rt->_display) return nullptr;
    RenderDevice::Set(&rt->_display->GetRenderer());
    FontLibrary::AddFolder((content / "fonts").string());
    SpriteLoaders::Register();
    rt->_render = std::make_unique<RenderSystem>(rt->_display->GetRenderer());
    platform::PixelSize size = rt->_display->DrawableSize();
    Screen::SetSize(size.width, size.height);
    // A headless runtime has no input object, which HandleEvents takes as nothing to do.
    if (!options.headless) rt->_input = std::make_unique<platform::Input>(rt->_display.get());

    platform::AudioOptions audio;
    audio.silent = options.silent || options.headless;
    std::string audioError;
    rt->_audio = platform::Audio::Open(audio, audioError);
    // Missing audio does not stop the start: the device stays null and the game goes on.
    if (!rt->_audio) log::Warn("audio", "running silent: {}", audioError);
    AudioSystem::SetDevice(rt->_audio.get());

    rt->_prefs = std::make_unique<Prefs>(Paths::DataDir());
    rt->_http = std::make_unique<Http>();
    Application::Install(rt->_prefs.get(), rt->_http.get());

    rt->_world = std::make_unique<World>();
    World& world = *rt->_world;
    // The hooks below may hold a raw pointer because the runtime owns the world, and moving the
    // unique_ptr out does not move the object.
    Runtime* self = rt.get();
    world.BeforeUpdate.Add([self] {
        // The event system turns this frame's input into pointer events.
        EventSystem::Current();
        self->_http->Poll();
    });
    world.EndOfFrame.Add([self] { self->_prefs->Flush(); });
    return rt;
}

Runtime::~Runtime() {
    // The world goes first, while the services its objects and hooks may use still exist. Input
    // and renderer were built from the display, so they go before it.
    _world.reset();
    // _prefs and _http are destroyed as members after this body, so the borrowed pointers are
    // withdrawn while still valid.
    Application::Install(nullptr, nullptr);
    AudioSystem::SetDevice(nullptr);
    _audio.reset();
    _input.reset();
    _render.reset();
    RenderDevice::Set(nullptr);
    _display.reset();
}

void Runtime::HandleEvents() {
    if (!_input) return;
    std::vector<platform::InputEvent> events;
    _input->Poll(events);
    for (const platform::InputEvent& e : events) {
        switch (e.type) {
            case platform::InputEventType::Resized:
                // Updated before the step, so game code reads the new size in the same frame.
                Screen::SetSize(e.size.width, e.size.height);
                _render->Invalidate();
                _world->MarkVisualChange();
                break;
            case platform::InputEventType::Pause:
                _world->SetApplicationPaused(true);
                break;
            case platform::InputEventType::Resume:
                _world->SetApplicationPaused(false);
                _render->Invalidate();
                break;
            case platform::InputEventType::Quit:
                Application::Quit();
                break;
            default:
                Input::Feed(e);
                break;
        }
    }
}

bool Runtime::Frame(double seconds, bool draw) {
    HandleEvents();
    World& world = *_world;
    // Drops the previous frame's hook, which refers to that call's local drew; a frame with draw
    // false then runs without one.
    world.drawHook = nullptr;
    bool drew = false;
    if (draw) {
        world.drawHook = [this, &drew] {
            platform::PixelSize size = _display->DrawableSize();
            drew = _render->Render(*_world, size);
        };
    }
    world.Step(seconds);
    AudioSystem::Update(seconds);
    // Presents only when the hook ran and Render reported drawing, so an unchanged picture is not
    // shown again.
    if (drew) _display->Present();
    if (_display->IsHeadless() == false) _display->SetScreenSaverAllowed(Application::ScreenSleep());
    // A quit request takes effect here, after the frame has been completed.
    return !Application::QuitRequested();
}

// Draws outside the world's step and does not present the result.
void Runtime::DrawNow() { _render->Render(*_world, _display->DrawableSize(), true); }

bool Runtime::SavePng(const std::filesystem::path& file, std::string& error) {
    return _display->SavePng(file.string(), error);
}

int Runtime::Run() {
    double last = platform::MonotonicSeconds();
    bool vsync = Application::Vsync();
    while (true) {
        // Application::SetVsync only stores the wish, so the loop compares it with the last value
        // applied and passes changes to the display.
        if (Application::Vsync() != vsync) {
            vsync = Application::Vsync();
            _display->SetVsync(vsync);
        }
        double now = platform::MonotonicSeconds();
        // Measured from frame start to frame start, so the sleep below counts as game time. The
        // first frame gets almost zero.
        double dt = now - last;
        last = now;
        if (!Frame(dt, true)) break;
        // Hold the frame rate the game asked for (60 when it asked none),
        // so a still screen leaves the processor idle.
        int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
        double spent = platform::MonotonicSeconds() - now;
        // At 60 frames a second the budget is about 16.7 ms; a frame that took 4 ms sleeps about
        // 12.7 ms. An overlong frame gives a negative wait and goes straight on.
        double wait = 1.0 / fps - spent;
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return 0;
}

}  // namespace engine
