#pragma once
// StepRunner: carries out play-script steps on a running session as a
// player would: taps and drags land through real hit testing at the centre
// of the named object, keys are held for their time, waits run the
// simulated clock. The play command and the monkey share it.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "PlayScript.h"

namespace engine {
class Object;
}

namespace vellmark::dev {

class DevSession;

class StepRunner {
public:
    explicit StepRunner(DevSession& session);
    ~StepRunner();
    StepRunner(const StepRunner&) = delete;
    StepRunner& operator=(const StepRunner&) = delete;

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
    DevSession& _session;
    int _faultsSeen = 0;
    int _sink = 0;
    std::string _lastFault;  // the latest fault's words, to name it
};

}  // namespace vellmark::dev
