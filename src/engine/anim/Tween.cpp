/*
 * Builds tweens out of closures and gives access to them by handle or by id. A factory wraps a
 * getter and a setter in a TweenState, whose begin captures the two end values and whose apply
 * writes the value between them, and hands the state to the world's TweenRunner. The handle and
 * the runner share that state, so chained settings reach a tween that is already listed. Calls by
 * id go through the runner's list instead and need no handle.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimatedField.h"
#include "engine/anim/Gradient.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

float Lerp(float a, float b, float p) { return a + (b - a) * p; }
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float p) { return a + (b - a) * p; }
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float p) { return a + (b - a) * p; }
Color Lerp(Color a, Color b, float p) { return LerpColor(a, b, p); }
template <class V>
V Add(V a, V b) {
    return a + b;
}
template <>
Color Add(Color a, Color b) {
    // Channels are summed without clamping, so a relative colour can end above 1.
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// The tween is listed before its settings are chained, which works because stepping happens only
// in the runner's Tick. Needs a current world, as Get may have to create the runner.
std::shared_ptr<TweenState> Launch(std::shared_ptr<TweenState> s) {
    TweenRunner::Get().Add(s);
    return s;
}

// A tween between two values of V read and written through functions.
template <class V>
std::shared_ptr<TweenState> Between(const Handle* target, std::function<V()> get, std::function<void(V)> set, V to,
                                    float duration) {
    auto s = std::make_shared<TweenState>();
    s->duration = duration;
    // hasTarget tells a tween that never had a target from one whose target is destroyed; the Ref
    // reads as null in both cases.
    if (target) {
        s->target = Ref<Handle>(const_cast<Handle*>(target));
        s->hasTarget = true;
    }
    // Shared by begin and apply, which are stored as separate function objects. apply has
    // meaningful ends only once begin has run.
    auto ends = std::make_shared<std::pair<V, V>>();
    s->begin = [get, set, to, ends](TweenState& st) {
        // The start is read when begin runs, not when the tween is made, so changes up to then
        // count. With now 2 and to 10, the ends are {2, 10}; relative gives {2, 12}, and from
        // swaps them to {12, 2}.
        V now = get();
        V end = st.relative ? Add(now, to) : to;
        if (st.from)
            *ends = {end, now};
        else
            *ends = {now, end};
    };
    s->apply = [set, ends](float p) { set(Lerp(ends->first, ends->second, p)); };
    return s;
}

template <class V>
Tween Make(const Handle* target, std::function<V()> get, std::function<void(V)> set, V to, float duration,
           std::function<void(V)>* fromOut) {
    Tween t(Launch(Between<V>(target, get, set, to, duration)));
    if (fromOut) *fromOut = set;
    return t;
}

}  // namespace

// Each factory reaches its target through a checked Ref, so a write after
// the target is gone does nothing even inside a sequence.
Tween Tween::Move(Transform* target, glm::vec3 to, float duration) {
    // A null target still gives a running tween: it lasts its duration but writes nothing.
    Ref<Transform> r(target);
    Tween t(Launch(Between<glm::vec3>(
        target, [r] { return r ? r->Position() : glm::vec3(0); },
        [r](glm::vec3 v) {
            if (r) r->SetPosition(v);
        },
        to, duration)));
    return t;
}

Tween Tween::LocalMove(Transform* target, glm::vec3 to, float duration) {
    Ref<Transform> r(target);
    Tween t(Launch(Between<glm::vec3>(
        target, [r] { return r ? r->LocalPosition() : glm::vec3(0); },
        [r](glm::vec3 v) {
            if (r) r->SetLocalPosition(v);
        },
        to, duration)));
    return t;
}

Tween Tween::AnchoredMove(Transform* target, glm::vec2 to, float duration) {
    Ref<Transform> r(target);
    Tween t(Launch(Between<glm::vec2>(
        target, [r] { return r ? r->AnchoredPosition() : glm::vec2(0); },
        [r](glm::vec2 v) {
            if (r) r->SetAnchoredPosition(v);
        },
        to, duration)));
    return t;
}

Tween Tween::Scale(Transform* target, glm::vec3 to, float duration) {
    Ref<Transform> r(target);
    Tween t(Launch(Between<glm::vec3>(
        target, [r] { return r ? r->LocalScale() : glm::vec3(1); },
        [r](glm::vec3 v) {
            if (r) r->SetLocalScale(v);
        },
        to, duration)));
    // From(float) spreads one number over all three axes. Move, LocalMove, AnchoredMove, Rotate
    // and ToColor set no _fromFloat, so that call leaves them unchanged.
    t._fromFloat = [r](float v) {
        if (r) r->SetLocalScale(glm::vec3(v));
    };
    return t;
}

// Angles are blended as plain numbers, not along the shortest arc: an axis going from 350 to 10
// turns back through 180.
Tween Tween::Rotate(Transform* target, glm::vec3 toDegrees, float duration) {
    Ref<Transform> r(target);
    Tween t(Launch(Between<glm::vec3>(
        target, [r] { return r ? r->LocalEuler() : glm::vec3(0); },
        [r](glm::vec3 v) {
            if (r) r->SetLocalEuler(v);
        },
        toDegrees, duration)));
    return t;
}

Tween Tween::Fade(Component* target, float to, float duration) {
    auto field = std::make_shared<AnimatedField>(target, "alpha");
    // A numeric alpha field wins; the colour's alpha channel is tried only when there is none.
    if (!field->Bound() || field->IsColor()) field = std::make_shared<AnimatedField>(target, "color.a");
    if (!field->Bound()) {
        log::Warn("tween", "cannot fade {}: it has neither an alpha nor a colour", target ? target->Name() : "nothing");
        // The settings skip an empty handle, so a chain on it still works, but its OnComplete
        // function is dropped and never runs.
        return Tween();
    }
    auto set = [field](float v) {
        field->Set(v);
        field->Notify();
    };
    Tween t(Launch(Between<float>(
        target, [field] { return field->Get(); }, set, to, duration)));
    t._fromFloat = set;
    return t;
}

Tween Tween::ToColor(Component* target, Color to, float duration) {
    auto field = std::make_shared<AnimatedField>(target, "color");
    if (!field->IsColor()) {
        log::Warn("tween", "cannot colour {}: it has no colour", target ? target->Name() : "nothing");
        return Tween();
    }
    auto set = [field](Color c) {
        field->SetColor(c);
        field->Notify();
    };
    return Tween(Launch(Between<Color>(
        target, [field] { return field->GetColor(); }, set, to, duration)));
}

// The getter returns the fixed `from`, and there is no target. Unless SetTarget ties it to an
// object, the tween keeps calling `set` after things captured there are gone.
Tween Tween::Value(float from, float to, float duration, std::function<void(float)> set) {
    auto s = Between<float>(
        nullptr, [from] { return from; }, set, to, duration);
    Tween t(Launch(s));
    t._fromFloat = set;
    return t;
}

Sequence Tween::NewSequence() {
    auto s = std::make_shared<TweenState>();
    s->isSequence = true;
    s->ease = Ease::Linear;
    return Sequence(Launch(s));
}

// ---- by id

namespace {
template <class Id>
int ForMatching(const Id& id, const std::function<void(TweenState&)>& fn) {
    // Find rather than Get, so that a lookup never creates a runner.
    TweenRunner* runner = TweenRunner::Find();
    if (!runner) return 0;
    // A copy, because fn may run callbacks that add tweens to the runner's list. Alive is tested
    // at each tween's turn, so one killed by an earlier callback is neither called nor counted.
    // Children of a sequence are passed over, even when their own id matches.
    auto running = runner->Tweens();
    int n = 0;
    for (auto& t : running)
        if (t->Alive() && !t->inSequence && t->Matches(id)) {
            ++n;
            fn(*t);
        }
    return n;
}

void KillState(TweenState& t, bool complete) {
    // The jump to the end comes before the flag, while the tween is not yet marked as killed. The
    // state stays in the runner's list until Tick sweeps it out.
    if (complete) t.Finish();
    t.killed = true;
}
}  // namespace

int Tween::Kill(const std::string& id, bool complete) {
    return ForMatching(id, [complete](TweenState& t) { KillState(t, complete); });
}
int Tween::Kill(const Handle* idOrTarget, bool complete) {
    return ForMatching(idOrTarget, [complete](TweenState& t) { KillState(t, complete); });
}
int Tween::Complete(const std::string& id) {
    return ForMatching(id, [](TweenState& t) { t.Finish(); });
}
int Tween::Complete(const Handle* idOrTarget) {
    return ForMatching(idOrTarget, [](TweenState& t) { t.Finish(); });
}
bool Tween::IsTweening(const std::string& id) {
    return ForMatching(id, [](TweenState&) {}) > 0;
}
bool Tween::IsTweening(const Handle* idOrTarget) {
    return ForMatching(idOrTarget, [](TweenState&) {}) > 0;
}
int Tween::Count() {
    TweenRunner* runner = TweenRunner::Find();
    if (!runner) return 0;
    int n = 0;
    // No callback runs in this loop, so the list is read in place.
    for (auto& t : runner->Tweens())
        if (t->Alive() && !t->inSequence) ++n;
    return n;
}

// ---- settings

Tween& Tween::SetEase(Ease ease) {
    if (_state) _state->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (_state) _state->delay = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (_state) {
        // Any negative count means for ever and 0 counts as one pass: -5 becomes -1, 0 becomes 1.
        _state->loops = count < 0 ? -1 : std::max(1, count);
        _state->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (_state) _state->relative = relative;
    return *this;
}
Tween& Tween::From() {
    if (!_state || _state->started || !_state->begin) return *this;
    // Jump to the end value at once, so nothing shows the old value first.
    _state->from = true;
    // Reads `relative` now, so SetRelative has to come earlier in the chain. For a Move to x 5
    // with the object at x 2, the ends become {5, 2} and apply(0) puts it at 5.
    _state->begin(*_state);
    // Cleared so that the ends are not captured again: a second run would read 5 as the current
    // value and leave both ends at 5.
    _state->begin = nullptr;
    if (_state->apply) _state->apply(0);
    return *this;
}
Tween& Tween::From(float value) {
    // Only writes the value; a Scale or Fade tween picks it up as its start when begin reads the
    // target.
    if (_state && !_state->started && _fromFloat) _fromFloat(value);
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (_state) _state->idText = std::move(id);
    return *this;
}
Tween& Tween::SetId(const Handle* object) {
    if (_state) {
        _state->idObject = Ref<Handle>(const_cast<Handle*>(object));
        _state->hasIdObject = object != nullptr;
    }
    return *this;
}
// Changes only whose destruction ends the tween; the value is still written to the object given to
// the factory. Null removes the tie.
Tween& Tween::SetTarget(const Handle* object) {
    if (_state) {
        _state->target = Ref<Handle>(const_cast<Handle*>(object));
        _state->hasTarget = object != nullptr;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (_state) _state->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (_state) _state->onComplete = std::move(fn);
    return *this;
}

// ---- control

void Tween::Kill(bool complete) {
    // The Alive test keeps a tween that has already ended from being finished again.
    if (_state && _state->Alive()) KillState(*_state, complete);
}
void Tween::Complete() {
    if (_state) _state->Finish();
}
float Tween::Duration(bool includeLoops) const {
    if (!_state) return 0;
    // Without loops the delay still counts: a delay of 0.5 and a pass of 2 give 2.5.
    return float(includeLoops ? _state->Total() : _state->delay + _state->Pass());
}

}  // namespace engine
