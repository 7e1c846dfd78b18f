#pragma once
// Monkey: a seeded run of random input, to shake out faults no script
// thought of. Most steps tap or drag something a player could reach (an
// interactable control or anything that takes the pointer); the rest tap
// and drag at random points or press random keys. After each step it looks
// for a logged fault; on one it prints the seed and the steps so far, as
// a play script where it can, so the run can be replayed.

#include <cstdint>
#include <string>
#include <vector>

namespace vellmark::dev {

class GameRun;

class Monkey {
public:
    Monkey(GameRun& game, uint64_t seed) : _game(game), _seed(seed) {}

    /// Runs `steps` random steps; the exit status (1 at a fault).
    int Run(int steps);
    /// The steps taken, one a line (random points as comments).
    const std::vector<std::string>& Log() const { return _log; }

private:
    GameRun& _game;
    uint64_t _seed;
    std::vector<std::string> _log;
};

}  // namespace vellmark::dev
