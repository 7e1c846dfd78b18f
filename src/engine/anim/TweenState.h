#pragma once
// TweenState: the shared record behind a Tween or Sequence handle: its
// settings, its callbacks and where it has got to. The TweenRunner keeps the
// running ones; handles share them, so a handle kept past the end of its
// tween stays harmless. A sequence's record holds its children's records.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Handle.h"

namespace engine {

enum class LoopType : uint8_t { Restart, Yoyo };
void DescribeEnum(EnumFields<LoopType>& e);

class TweenState {
public:
    // Settings
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;  // the end value is added to the start value
    bool from = false;      // plays from the end value back to the current one
    bool unscaled = false;  // runs on real time, ignoring the time scale

    // Identity: a text, an object, or both unset.
    std::string idText;
    Ref<Handle> idObject;
    bool hasIdObject = false;
    // The object being animated: once it is gone the tween ends silently.
    Ref<Handle> target;
    bool hasTarget = false;

    // What it animates: `begin` reads the start value when play first
    // reaches the tween; `apply` writes the value for an eased progress.
    std::function<void(TweenState&)> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;

    // A sequence's children: tweens and callbacks at their start times.
    struct Child {
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        double at = 0;
    };
    bool isSequence = false;
    std::vector<Child> children;
    double lastStart = 0;  // where Join places its tween

    // Progress
    double elapsed = 0;  // seconds since play began, delay included
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool inSequence = false;

    /// One pass, without the delay.
    double Pass() const;
    /// Delay and every pass; infinite when it loops for ever.
    double Total() const;
    bool Alive() const { return !killed && !complete; }
    bool TargetGone() const { return hasTarget && !target; }
    bool Matches(const std::string& id) const { return !idText.empty() && idText == id; }
    bool Matches(const Handle* object) const;

    /// Moves to `time` (seconds since play began) and writes the value,
    /// calling the callbacks play passes. Returns false once it has completed.
    bool Goto(double time);
    /// Jumps to the end (the end of the current pass when it loops for ever).
    void Finish();

private:
    void Write(double position, double previous, bool restarted, bool prevBack, bool nowBack, long skippedForward);
    bool _wrote = false;  // a sequence's callbacks at its very start fire on the first write
};

}  // namespace engine
