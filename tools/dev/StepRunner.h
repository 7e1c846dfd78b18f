#pragma once
// StepRunner: carries out play-script steps on a running game as a
// player would: taps and drags land through real hit testing at the centre
// of the named object, keys are held for their time, waits run the
// simulated clock. The play command and the monkey share it.

#include <string>

#include <glm/vec2.hpp>

#include "PlayScript.h"

namespace engine {
class Object;
}

namespace vellmark::dev {

class GameRun;

class StepRunner {
public:
    explicit StepRunner(GameRun& game) : _game(game) {}

    /// Runs one step; false with `error` set when it failed.
    bool Run(const Step& step, std::string& error);

    /// The centre of the active object `name`, where a press would land on
    /// it; false with a reason (missing, off screen, covered) otherwise.
    bool Reach(const std::string& name, glm::vec2& at, engine::Object*& object, std::string& error);

    /// A new fault since the last call, described; empty when there is none.
    std::string NewFault();

    /// Longest wait for an object or a scene, in simulated seconds.
    static constexpr double kWaitLimit = 600;

private:
    GameRun& _game;
    int _faultsSeen = 0;
};

}  // namespace vellmark::dev
