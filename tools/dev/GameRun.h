#pragma once
// GameRun: the real game running without a window on a simulated clock
// of 30 frames a second. Real time and the wall clock follow that clock, and
// a fixed seed drives the random streams, so the same seed gives the same
// run. It draws only when a picture is asked for. The data folder is a
// fresh temporary one unless given, and is removed when the run ends.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class Object;
class Runtime;
class World;
}  // namespace engine

namespace vellmark::dev {

struct RunOptions {
    std::filesystem::path dataDir;  // empty: a temporary folder
    std::filesystem::path contentDir;
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string scene;      // empty: the game's first scene
    bool startGame = true;  // false: the types are known and content mounted, no scene loads
};

class GameRun {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;
    /// The simulated wall clock starts here (2026-01-01 00:00 UTC) whatever the date.
    static constexpr int64_t kEpochMs = 1'767'225'600'000;

    /// Null with `error` set when the game cannot start.
    static std::unique_ptr<GameRun> Start(const RunOptions& options, std::string& error);
    ~GameRun();

    engine::Runtime& GetRuntime() { return *_runtime; }
    engine::World& GetWorld();

    /// Runs one simulated frame without drawing.
    void Frame();
    /// Runs frames until `seconds` of simulated time have passed.
    void Advance(double seconds);
    /// Runs frames until the scripted input has been delivered, and one more
    /// so that its effects are seen.
    void FinishInput();
    int64_t Frames() const { return _frames; }

    /// Draws the present state and writes it as a PNG.
    bool Shot(const std::filesystem::path& file, std::string& error);
    /// The window size in pixels.
    glm::vec2 ScreenSize() const;
    /// The words of the latest fault logged since the game started.
    const std::string& LastFault() const { return _lastFault; }

private:
    GameRun() = default;
    std::unique_ptr<engine::Runtime> _runtime;
    std::filesystem::path _tempDir;
    int64_t _frames = 0;
    int _sink = 0;
    std::string _lastFault;
};

}  // namespace vellmark::dev
