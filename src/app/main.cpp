// Vellmark: starts the game in a window.

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace {

// Both numbers must convert and lie in range, at least 320 by 240 and at most 16384 a side:
// "1280x720" passes, "1280" converts one number and "300x720" is too narrow. On false, w and h may
// already be overwritten, so the caller must not go on with them.
bool ParseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Vellmark: collect cards, field an army of five, and lead it through a ten-chapter campaign."};
    std::string dataDir, size = "1280x720", scene;
    bool fullscreen = false, version = false;
    cli.add_option("--data-dir", dataDir, "where the save and the settings live (default: $XDG_DATA_HOME/vellmark)");
    // The help text takes its default from the value size holds here, so size is set before this
    // call.
    cli.add_option("--size", size, "window size in pixels, WxH")->capture_default_str();
    cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    cli.add_option("--scene", scene,
                   "for developers: open this scene instead of the loading screen (Showcase shows every control)");
    cli.add_flag("--version", version, "print the version and exit");
    // Returns from main by itself on a parse error or a help request.
    CLI11_PARSE(cli, argc, argv);
    // Answered before the runtime is created, so printing the version opens no window.
    if (version) {
        std::printf("Vellmark %s\n", engine::Application::Version());
        return 0;
    }
    engine::RuntimeOptions options;
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "vellmark: --size takes WxH, for example 1280x720\n");
        return 2;
    }
    options.fullscreen = fullscreen;
    options.dataDir = dataDir;
    std::string error;
    auto runtime = engine::Runtime::Create(options, error);
    if (!runtime) {
        std::fprintf(stderr, "vellmark: %s\n", error.c_str());
        return 1;
    }
    // An empty scene makes StartGame fall back to FirstScene.
    vellmark::StartGame(*runtime, scene);
    return runtime->Run();
}
