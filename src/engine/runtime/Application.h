#pragma once
// Application: what the game asks of the program around it - its stored
// preferences, web requests, the data folder, frame-rate and screen
// settings, opening links and quitting. The running Runtime provides them;
// without one (in tests) preferences and web requests are made on first use
// in the data folder.

#include <filesystem>
#include <string>

namespace engine {
class Prefs;
class Http;
}  // namespace engine

namespace engine::Application {

Prefs& Preferences();
Http& Web();

/// Asks the main loop to end after this frame.
void Quit();
bool QuitRequested();
void ClearQuitRequest();

/// Opens an http, https or mailto link in the user's programs; false when refused.
bool OpenURL(const std::string& url);

/// 0 or less: as fast as the display allows.
void SetTargetFrameRate(int fps);
int TargetFrameRate();
void SetVsync(bool on);
bool Vsync();
/// False keeps the screen from sleeping while the game runs.
void SetScreenSleep(bool allowed);
bool ScreenSleep();

std::filesystem::path PersistentDataPath();
const char* Version();

/// Used by the runtime to hand over its services (null to release them).
void Install(Prefs* prefs, Http* http);

}  // namespace engine::Application
