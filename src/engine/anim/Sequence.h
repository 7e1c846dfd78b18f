#pragma once
// Sequence: tweens and callbacks placed on one timeline that plays, loops,
// and is killed as one tween. A tween put into a sequence stops running on
// its own; the sequence drives it.
//
//   Tween::NewSequence()
//       .Append(Tween::Move(card, a, 0.3f))
//       .Join(Tween::Fade(glow, 1, 0.3f))
//       .AppendInterval(0.5f)
//       .AppendCallback([this] { Reveal(); })
//       .SetId("reveal");

#include "engine/anim/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the last tween appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    /// At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

    // Settings return the sequence, so that chains keep their type.
    Sequence& SetId(std::string id) {
        Tween::SetId(std::move(id));
        return *this;
    }
    Sequence& SetId(const Handle* object) {
        Tween::SetId(object);
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUpdate(bool unscaledTime) {
        Tween::SetUpdate(unscaledTime);
        return *this;
    }
    Sequence& SetTarget(const Handle* object) {
        Tween::SetTarget(object);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }

private:
    bool Adopt(const Tween& tween);
};

}  // namespace engine
