#include "GameRun.h"

#include <cstdlib>
#include <system_error>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Canvas.h"
#include "engine/render/LayoutSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"

namespace vellmark::dev {

std::unique_ptr<GameRun> GameRun::Start(const RunOptions& options, std::string& error) {
    std::unique_ptr<GameRun> s(new GameRun());
    engine::RuntimeOptions ro;
    ro.title = "Vellmark (developer)";
    ro.headless = true;
    ro.silent = true;
    ro.width = options.width;
    ro.height = options.height;
    ro.seeded = true;
    ro.seed = options.seed;
    ro.contentDir = options.contentDir;
    ro.dataDir = options.dataDir;
    if (ro.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellmark-dev-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "no temporary data folder could be made";
            return nullptr;
        }
        s->_tempDir = pattern;
        ro.dataDir = s->_tempDir;
    }
    GameRun* self = s.get();
    s->_sink = engine::log::AddSink([self](engine::LogLevel level, std::string_view tag, std::string_view text) {
        if (level == engine::LogLevel::Fault) self->_lastFault = std::string(tag) + ": " + std::string(text);
    });
    // Whatever reads the date sees the simulated clock from the first frame.
    engine::Clock::SetSource([self] { return kEpochMs + self->_frames * 1000 / 30; });
    s->_runtime = engine::Runtime::Create(ro, error);
    if (!s->_runtime) return nullptr;
    if (!options.startGame) {
        RegisterTypes();
        return s;
    }
    StartGame(*s->_runtime, options.scene);
    // The scene loads at the start of the first frame.
    s->Frame();
    return s;
}

GameRun::~GameRun() {
    _runtime.reset();
    engine::log::RemoveSink(_sink);
    engine::Clock::SetSource({});
    if (!_tempDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_tempDir, ec);
    }
}

engine::World& GameRun::GetWorld() { return _runtime->GetWorld(); }

void GameRun::Frame() {
    ++_frames;
    _runtime->Frame(kFrameSeconds, false);
    // Drawing places the canvases and lays out their groups first; with no
    // drawing, do that much, so that hit tests and rectangles are where a
    // player would see them.
    for (engine::Canvas* c : engine::Canvas::All())
        if (c->IsActiveAndEnabled() && c->IsRoot()) {
            c->Place();
            engine::LayoutSystem::Run(*c->GetObject());
        }
}

void GameRun::Advance(double seconds) {
    auto frames = int64_t(seconds * 30 + 0.5);
    for (int64_t i = 0; i < frames; ++i) Frame();
}

void GameRun::FinishInput() {
    // A held key or a long drag is bounded by its own length; this bound
    // only stops a runaway script (10 simulated minutes).
    for (int i = 0; i < 30 * 600 && engine::Input::Scripted().Busy(); ++i) Frame();
    Frame();
}

bool GameRun::Shot(const std::filesystem::path& file, std::string& error) {
    _runtime->DrawNow();
    return _runtime->SavePng(file, error);
}

glm::vec2 GameRun::ScreenSize() const { return {float(engine::Screen::Width()), float(engine::Screen::Height())}; }

}  // namespace vellmark::dev
