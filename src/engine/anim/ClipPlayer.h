#pragma once
// ClipPlayer: plays one AnimationClip on one object tree. It keeps the play
// time, finds the fields the clip's curves drive (once, at Bind), writes the
// pose for the current time, and reports every event that play passes.
// Animators, directors, rigs and videos each own one per clip they play; it
// lives as long as its owner and holds only checked references.
//
// Play time runs on without wrapping (2.5 is halfway through the third pass
// of a looping clip), so that a long step still reports every event of every
// pass it crosses, in order, and an event at the clip's start or end once a pass.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedField.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class ClipPlayer {
public:
    using EventSink = std::function<void(const ClipEvent&)>;

    /// Plays `clip` (may be null: nothing moves) on `root` from time 0. The
    /// clip is an asset and must not change while bound; objects added under
    /// `root` afterwards are found at the next Bind.
    void Bind(Object* root, const AnimationClip* clip);
    const AnimationClip* Clip() const { return _clip; }
    Object* Root() const { return _root.Get(); }

    bool loop = false;  // taken from the clip at Bind; owners may override
    /// Changes looping during play: turning it off makes the current pass the last.
    void SetLoop(bool on);

    /// Jumps to `time`; the next Advance reports events at exactly that time too.
    void Restart(double time = 0);
    /// Moves play time on by `seconds` (0 or more), reporting each event passed
    /// in order. Returns how many times play reached the end of a pass.
    int Advance(double seconds, const EventSink& onEvent);
    /// Writes the pose at the current time; a weight below 1 blends numbers
    /// from the values already there (flags switch at one half).
    void Apply(float weight = 1) const;

    double Time() const { return _time; }
    double Length() const { return _length; }
    /// Time within the current pass.
    double LocalTime() const;
    /// Play time in passes (unwrapped).
    double NormalizedTime() const { return _length > 0 ? _time / _length : 1; }
    /// A clip that does not loop and has reached its end.
    bool Finished() const { return !loop && _time >= _length; }

private:
    struct Binding {
        const ClipCurve* curve = nullptr;
        AnimatedField field;
        Ref<Object> object;  // for the active flag
    };
    const AnimationClip* _clip = nullptr;
    Ref<Object> _root;
    std::vector<Binding> _bindings;
    std::vector<const ClipEvent*> _events;  // by time
    double _length = 0;
    double _time = 0;
    bool _fresh = true;
};

/// Calls the action `action` on every component of `object` that has it,
/// converting `argument` to what it takes. Returns how many received it.
int SendAction(Object* object, std::string_view action, std::string_view argument);

}  // namespace engine
