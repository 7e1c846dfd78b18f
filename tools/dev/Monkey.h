#pragma once
// Monkey: a seeded run of random input, to shake out faults no script
// thought of. Most steps tap or drag something a player could reach (an
// interactable control or anything that takes the pointer); the rest tap
// and drag at random points, press random keys or wait. It follows the
// screen the player is on (the scene and its stack of pop-ups) and fails on
// a logged fault, on a failed step, and on a screen without a way out: when
// the screen has not changed for a while, a short walk of back presses
// must change the scene or open or close a pop-up (the scene the run began
// on, with no pop-up open, is home and needs none). While the walkthrough
// waits for one control it refuses the rest, back included; that control,
// reachable, is then the way out, and the walk presses it.
//
// Every step is written as a play-script line, with the screen as a comment
// each time it changes, so a failure can be replayed with `play` from the
// same data folder and seed. At a failure it prints the seed, the step and
// the last steps; the whole script is in monkey-seed-SEED.play, written as
// the run goes (so a crash leaves it too) and removed after a clean run.
// Logged errors fail nothing but are counted in the summary.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vellmark::dev {

class GameRun;
class StepRunner;

class Monkey {
public:
    Monkey(GameRun& game, uint64_t seed) : _game(game), _seed(seed) {}

    /// Runs `steps` random steps; the exit status (1 at a failure).
    int Run(int steps);
    /// The steps taken, as play-script lines (screens as comments).
    const std::vector<std::string>& Log() const { return _log; }

    /// Steps on one screen before the back walk is tried.
    static constexpr int kStuckSteps = 150;
    /// Back presses the walk may take.
    static constexpr int kBackPresses = 8;
    /// Back walks on one screen that the walkthrough may hold before its
    /// awaited control counts as out of the player's reach.
    static constexpr int kWalkthroughHolds = 10;

    /// The screen as a player sees it: "Scene > PopupA > PopupB".
    static std::string Screen(GameRun& game);

private:
    int Walk(int steps);
    bool BackWalk(StepRunner& runner, const std::string& from, std::string& why);
    void Add(const std::string& line);
    void Note(const std::string& line);
    std::string ScriptFile() const;
    int Fail(int step, const std::string& line, const std::string& why);

    GameRun& _game;
    uint64_t _seed;
    std::vector<std::string> _log;
    std::string _screen;
    int _holds = 0;
    std::FILE* _script = nullptr;
};

}  // namespace vellmark::dev
