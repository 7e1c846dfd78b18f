/*
 * Holds one process-wide set of services and settings that game code and the main loop share.
 * Install lends it the runtime's services; while none are lent, the accessors create and own
 * substitutes. The frame-rate, vsync, sleep and quit calls only store values, which Runtime reads
 * as it runs.
 */
#include "engine/runtime/Application.h"

#include <memory>

#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/OpenUrl.h"
#include "engine/util/Paths.h"

namespace engine::Application {
namespace {

struct State {
    // The raw pointers are borrowed from whoever called Install; the unique_ptrs below own the
    // substitutes.
    Prefs* prefs = nullptr;
    Http* http = nullptr;
    std::unique_ptr<Prefs> ownPrefs;
    std::unique_ptr<Http> ownHttp;
    bool quit = false;
    int targetFps = 0;
    bool vsync = true;
    bool screenSleep = true;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

Prefs& Preferences() {
    State& s = state();
    if (s.prefs) return *s.prefs;
    if (!s.ownPrefs) s.ownPrefs = std::make_unique<Prefs>(Paths::DataDir());
    return *s.ownPrefs;
}

Http& Web() {
    State& s = state();
    if (s.http) return *s.http;
    if (!s.ownHttp) s.ownHttp = std::make_unique<Http>();
    return *s.ownHttp;
}

void Quit() { state().quit = true; }
bool QuitRequested() { return state().quit; }
// The flag stays set until cleared here, and while it is set Runtime::Frame returns false.
void ClearQuitRequest() { state().quit = false; }

bool OpenURL(const std::string& url) { return OpenUrl(url); }

void SetTargetFrameRate(int fps) { state().targetFps = fps; }
int TargetFrameRate() { return state().targetFps; }
void SetVsync(bool on) { state().vsync = on; }
bool Vsync() { return state().vsync; }
void SetScreenSleep(bool allowed) { state().screenSleep = allowed; }
bool ScreenSleep() { return state().screenSleep; }

std::filesystem::path PersistentDataPath() { return Paths::DataDir(); }

const char* Version() { return VELLMARK_VERSION; }

void Install(Prefs* prefs, Http* http) {
    State& s = state();
    s.prefs = prefs;
    s.http = http;
    // A lent service replaces the substitute, so references obtained from the substitute end here.
    if (prefs) s.ownPrefs.reset();
    if (http) s.ownHttp.reset();
}

}  // namespace engine::Application
