/*
 * Builds a timeline as a list of children, each a tween or a callback with a start time. Append
 * and Join work out a time and pass it to Insert, which takes the tween over through Adopt. A
 * sequence without state ignores these calls.
 */
#include "engine/anim/Sequence.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool Sequence::Adopt(const Tween& tween) {
    const auto& child = tween.State();
    // Refuses empty handles and a sequence added to itself.
    if (!_state || !child || child == _state) return false;
    if (child->inSequence || child->started || !child->Alive()) {
        log::Warn("tween", "a tween that has started or belongs to a sequence cannot be added to another");
        return false;
    }
    if (std::isinf(child->Total())) {
        log::Warn("tween", "a tween that loops for ever plays one pass inside a sequence");
        child->loops = 1;
    }
    child->inSequence = true;
    return true;
}

Sequence& Sequence::Append(const Tween& tween) { return Insert(float(_state ? _state->Pass() : 0), tween); }

Sequence& Sequence::Join(const Tween& tween) { return Insert(float(_state ? _state->lastStart : 0), tween); }

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (!Adopt(tween)) return *this;
    // Only Insert moves lastStart. After Append, AppendInterval(0.5) and Join, the joined tween
    // starts with the appended one, not after the gap.
    _state->lastStart = std::max(0.f, time);
    _state->children.push_back({tween.State(), nullptr, _state->lastStart});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!_state) return *this;
    // An empty tween holds the place, so that the sequence lasts that long.
    auto gap = std::make_shared<TweenState>();
    gap->duration = std::max(0.f, seconds);
    gap->inSequence = true;
    // The gap starts at the current end, so what is appended next follows it.
    _state->children.push_back({gap, nullptr, _state->Pass()});
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(float(_state ? _state->Pass() : 0), std::move(fn));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (_state) _state->children.push_back({nullptr, std::move(fn), std::max(0.f, time)});
    return *this;
}

}  // namespace engine
