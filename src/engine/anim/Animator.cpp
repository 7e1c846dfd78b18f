/*
 * Plays an AnimatorController's states on an object. Each Update advances the current state's
 * clip, sends its events, starts or finishes a transition, writes the pose and then calls the
 * behaviours' update hooks. Prepare copies the controller's parameters and behaviours into this
 * animator, and runs again when the controller changes. Hooks and event handlers may call Play or
 * swap the controller in the middle of a step. Each change of play therefore raises _playEpoch,
 * and code that has called out compares it with its own copy and stops when play was redirected.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void Animator::Describe(Fields<Animator>& f) {
    // Late in the Update pass: after the game's own components have set parameters.
    f.Base<Component>().Name("Animator").ExecutionOrder(1000);
    f.Add("controller", &Animator::_controller);
    f.Add("speed", &Animator::speed);
    f.Action("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
    f.Action("ResetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger));
    f.Action("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::PlayState));
}

Animator::~Animator() = default;

void Animator::Awake() { Prepare(); }

void Animator::SetController(AnimatorController* controller) {
    // Both are compared because the controller may be set while its parameters and behaviours have
    // not been prepared yet.
    if (_controller == controller && _preparedFor == controller) return;
    _controller = controller;
    Prepare();
}

void Animator::Prepare() {
    AnimatorController* c = _controller.Get();
    // Play, each Update and each parameter write come through here, so the usual case of an
    // unchanged controller returns at once.
    if (c == _preparedFor && (c || _params.empty())) return;
    // The exits run before the table is dropped, since they find their behaviours in it. The state
    // being faded in leaves first, then the current one.
    if (_inTransition) Exit(_next);
    if (_entered) Exit(_current);
    _preparedFor = c;
    _params.clear();
    _behaviours.reset();
    _current = {};
    _next = {};
    _entered = false;
    _inTransition = false;
    // Tells a step still running further up the stack that the states it was playing are gone.
    ++_playEpoch;
    if (!c) return;
    for (const AnimatorParameter& p : c->parameters) {
        Param q{p.name, p.type};
        q.f = p.defaultFloat;
        q.i = p.defaultInt;
        // A trigger starts unset even when the controller writes a default for it.
        q.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        _params.push_back(std::move(q));
    }
    // Each animator clones the controller's behaviours, so values a behaviour keeps are not shared
    // between objects that play the same controller. The table has one list per state, by state
    // index.
    auto table = std::make_shared<BehaviourTable>(c->states.size());
    for (size_t s = 0; s < c->states.size(); ++s)
        for (auto& pattern : c->states[s].behaviours)
            if (pattern)
                if (auto fresh = CloneBehaviour(*pattern)) (*table)[s].push_back(std::move(fresh));
    _behaviours = std::move(table);
}

void Animator::WarnOnce(std::string_view what) {
    // Messages are matched by their full text, so a missing parameter set every frame is logged
    // once per animator, while another name still gets its own line.
    if (std::find(_warned.begin(), _warned.end(), what) != _warned.end()) return;
    _warned.emplace_back(what);
    log::Warn("anim", "animator on '{}': {}", Name(), what);
}

Animator::Param* Animator::FindParam(std::string_view name, AnimatorParameterType type) {
    // Preparing first lets a parameter be set before Awake or right after a controller change;
    // otherwise the write would miss the new list or be reset with it.
    Prepare();
    for (Param& p : _params)
        if (p.name == name) {
            if (p.type != type) {
                WarnOnce(fmt::format("parameter '{}' is of another type", name));
                return nullptr;
            }
            return &p;
        }
    WarnOnce(fmt::format("no parameter '{}'", name));
    return nullptr;
}

const Animator::Param* Animator::FindParamConst(std::string_view name) const {
    // Reads neither prepare, warn nor check the type, unlike writes. GetBool on a trigger tells
    // whether it is still waiting to be consumed.
    for (const Param& p : _params)
        if (p.name == name) return &p;
    return nullptr;
}

int Animator::ParamIndex(std::string_view name, const NameHint& hint) const {
    int i = hint.index;
    // The hint is kept in the controller, which many animators may share, so its index is trusted
    // only if the name there still matches. A stale hint costs one search and is then replaced.
    if (i >= 0 && size_t(i) < _params.size() && _params[size_t(i)].name == name) return i;
    for (size_t k = 0; k < _params.size(); ++k)
        if (_params[k].name == name) return hint.index = int(k);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger)) p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Bool)) p->b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Int)) p->i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Float)) p->f = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParamConst(name);
    return p && p->b;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParamConst(name);
    return p ? p->i : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParamConst(name);
    return p ? p->f : 0;
}
bool Animator::HasParameter(std::string_view name) const { return FindParamConst(name) != nullptr; }

bool Animator::HasState(std::string_view state) const {
    const AnimatorController* c = _controller.Get();
    return c && c->FindState(state) >= 0;
}

float Animator::StateSpeed(int state) const {
    const AnimatorController* c = _controller.Get();
    if (!c || state < 0) return 0;
    const AnimatorState& s = c->states[size_t(state)];
    float v = s.speed;
    if (!s.speedParameter.empty()) {
        int i = ParamIndex(s.speedParameter, s.speedHint);
        // The parameter scales the written speed: 2 with a parameter of 0.5 gives 1. A missing
        // parameter, or one that is not a float, leaves the written speed alone.
        if (i >= 0 && _params[size_t(i)].type == AnimatorParameterType::Float) v *= _params[size_t(i)].f;
    }
    return v;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorController* c = _controller.Get();
    if (!c || p.state < 0) return info;
    const AnimatorState& s = c->states[size_t(p.state)];
    info.valid = true;
    info.name = s.name;
    info.nameHash = StateNameHash(s.name);
    info.length = float(p.player.Length());
    // The time is not wrapped on looping states, so 2.0 seconds into a 0.8 second clip reads 2.5,
    // halfway through the third pass. A state with no length reads as complete.
    info.normalizedTime = info.length > 0 ? float(p.time / p.player.Length()) : 1.f;
    info.speed = StateSpeed(p.state);
    info.loop = p.player.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int) const {
    if (!_entered) {
        // Before the first step the default state is what will play.
        const AnimatorController* c = _controller.Get();
        if (!c || c->states.empty()) return {};
        Playing p;
        p.state = c->DefaultStateIndex();
        // No object is bound, because only the clip's length and loop flag are wanted here.
        p.player.Bind(nullptr, c->states[size_t(p.state)].clip.Get());
        return Info(p);
    }
    return Info(_current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int) const { return _inTransition ? Info(_next) : AnimatorStateInfo{}; }
bool Animator::IsInTransition(int) const { return _inTransition; }

void Animator::Begin(Playing& p, int state, float normalizedTime) {
    // The caller must have a controller and a valid state index, as neither is checked. No hooks
    // run here; callers pair this with Enter.
    const AnimatorController* c = _controller.Get();
    p.state = state;
    p.player.Bind(GetObject(), c->states[size_t(state)].clip.Get());
    // The start is a share of the clip: 0.25 of 0.8 seconds starts at 0.2. Negative shares start
    // at 0.
    p.time = std::max(0.0, double(normalizedTime) * p.player.Length());
    p.player.Restart(p.time);
}

Animator::StateBehaviours Animator::BehavioursOf(int state) const {
    // The table is held while its behaviours run: one of them may take
    // another controller, which builds a new table. A controller edited in
    // code after this animator took it may have states this has no copies for.
    if (!_behaviours || state < 0 || size_t(state) >= _behaviours->size() || (*_behaviours)[size_t(state)].empty())
        return {};
    return {_behaviours, &(*_behaviours)[size_t(state)]};
}

void Animator::Enter(Playing& p) {
    auto list = BehavioursOf(p.state);
    if (list.empty()) return;
    AnimatorStateInfo info = Info(p);
    for (auto& b : list) Guarded("OnStateEnter", [&] { b->OnStateEnter(*this, info, 0); });
}

void Animator::Exit(Playing& p) {
    auto list = BehavioursOf(p.state);
    if (list.empty()) return;
    AnimatorStateInfo info = Info(p);
    for (auto& b : list) Guarded("OnStateExit", [&] { b->OnStateExit(*this, info, 0); });
}

void Animator::PlayState(std::string_view state) { Play(state); }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Prepare();
    const AnimatorController* c = _controller.Get();
    // Only layers above 0 are refused; a negative layer plays like layer 0.
    if (layer > 0) {
        WarnOnce(fmt::format("no layer {}", layer));
        return;
    }
    int index = c ? c->FindState(state) : -1;
    if (index < 0) {
        WarnOnce(fmt::format("no state '{}'", state));
        return;
    }
    // Taken after the checks, so a refused request leaves running play alone, and before the exit
    // hooks, so that a Play made by one of them is noticed.
    uint64_t epoch = ++_playEpoch;
    if (_inTransition) {
        // Cleared before the hooks run, so that a Play made by one of them does not exit _next a
        // second time.
        _inTransition = false;
        Exit(_next);
        _next = {};
    }
    if (_entered) Exit(_current);
    if (epoch != _playEpoch) return;  // an exit handler played something else
    _entered = true;
    Begin(_current, index, normalizedTime);
    Enter(_current);
    // Writes the new state's pose at once instead of at the next Update, unless an enter hook has
    // already moved play elsewhere.
    if (epoch == _playEpoch) _current.player.Apply();
}

void Animator::Advance(Playing& p, double seconds) {
    // The time keeps growing over all passes; exit times and normalizedTime count passes from it.
    p.time += seconds;
    std::vector<const ClipEvent*> fired;
    // Events are collected first and sent afterwards, because a handler may call Play and rebind
    // this player while it is still advancing.
    p.player.Advance(seconds, [&](const ClipEvent& e) { fired.push_back(&e); });
    if (fired.empty()) return;
    uint64_t epoch = _playEpoch;
    Object* o = GetObject();
    for (const ClipEvent* e : fired) {
        // The clip is an asset that outlives the animator's play: its events stay valid.
        if (SendAction(o, e->action, e->argument) == 0)
            WarnOnce(fmt::format("no component takes the event '{}'", e->action));
        if (epoch != _playEpoch) return;  // a handler redirected play; the rest belong to the old state
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) {
    // All conditions must hold. An empty list holds too, so a transition without conditions
    // depends on its exit time alone.
    for (const AnimatorCondition& c : t.conditions) {
        int i = ParamIndex(c.parameter, c.parameterHint);
        const Param* p = i >= 0 ? &_params[size_t(i)] : nullptr;
        if (!p) {
            WarnOnce(fmt::format("a transition to '{}' reads the missing parameter '{}'", t.to, c.parameter));
            return false;
        }
        // Bools and triggers count as 0 or 1, so the comparing modes work on them as well.
        float value = p->type == AnimatorParameterType::Float ? p->f
                      : p->type == AnimatorParameterType::Int ? float(p->i)
                                                              : (p->b ? 1.f : 0.f);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = p->b;
                break;
            case ConditionMode::IfNot:
                ok = !p->b;
                break;
            case ConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case ConditionMode::Less:
                ok = value < c.threshold;
                break;
            case ConditionMode::Equals:
                // An integer is compared with the rounded threshold, so a threshold of 2.9999
                // still equals 3.
                ok = p->type == AnimatorParameterType::Int ? p->i == int(std::lround(c.threshold))
                                                           : value == c.threshold;
                break;
            case ConditionMode::NotEquals:
                ok = p->type == AnimatorParameterType::Int ? p->i != int(std::lround(c.threshold))
                                                           : value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Consume(const AnimatorTransition& t) {
    // Clears only the triggers this transition reads; others stay set until a transition that
    // reads them is taken or they are reset. Doing this for a transition whose conditions failed
    // would lose the trigger.
    for (const AnimatorCondition& c : t.conditions)
        if (int i = ParamIndex(c.parameter, c.parameterHint); i >= 0)
            if (_params[size_t(i)].type == AnimatorParameterType::Trigger) _params[size_t(i)].b = false;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, double before, double after) const {
    if (!t.hasExitTime) return true;
    // Below one pass on a looping state: that point of every pass, once each.
    if (t.exitTime < 1 && _current.player.loop)
        return std::floor(after - t.exitTime) > std::floor(before - t.exitTime) || (before == 0 && t.exitTime <= 0);
    // From here on it stays reached, so a transition still waiting for a condition can start at
    // any later step.
    return after >= t.exitTime;
}

bool Animator::TryTransitions(double before, double after) {
    const AnimatorController* c = _controller.Get();
    // Any-state transitions come before the state's own, and within each list the first that fits
    // wins, so the order in the controller is the priority. At most one starts per call.
    for (const AnimatorTransition& t : c->anyState) {
        int to = c->FindState(t.to, t.toHint);
        // Without this test, a condition that stays true would restart the state it leads to on
        // every step.
        if (to < 0 || (to == _current.state && !t.canTransitionToSelf)) continue;
        if (!ExitTimeReached(t, before, after) || !ConditionsHold(t)) continue;
        StartTransition(t);
        return true;
    }
    for (const AnimatorTransition& t : c->states[size_t(_current.state)].transitions) {
        if (c->FindState(t.to, t.toHint) < 0) {
            WarnOnce(fmt::format("a transition leads to the missing state '{}'", t.to));
            continue;
        }
        if (!ExitTimeReached(t, before, after) || !ConditionsHold(t)) continue;
        StartTransition(t);
        return true;
    }
    return false;
}

void Animator::StartTransition(const AnimatorTransition& t) {
    Consume(t);
    // Looked up before any hook runs, since an exit hook may change the controller.
    int to = _controller->FindState(t.to, t.toHint);
    uint64_t epoch = ++_playEpoch;
    // No duration means a cut: the old state exits before the new one enters, and no fade is set
    // up.
    if (t.duration <= 0) {
        Exit(_current);
        if (epoch != _playEpoch) return;
        Begin(_current, to, t.offset);
        Enter(_current);
        return;
    }
    // In a fade the new state enters now, while the old one plays on and exits only in
    // FinishTransition, so both are active in between.
    Begin(_next, to, t.offset);
    _inTransition = true;
    _fadeElapsed = 0;
    _fadeDuration = t.duration;
    Enter(_next);
}

void Animator::FinishTransition() {
    uint64_t epoch = ++_playEpoch;
    Exit(_current);
    if (epoch != _playEpoch) return;
    _inTransition = false;
    // The incoming state keeps its time and is not entered again, as StartTransition has already
    // done that.
    _current = std::move(_next);
    _next = {};
}

void Animator::WritePose() {
    _current.player.Apply();
    // The current state is written first and the next one over it with a growing weight: 0.05
    // seconds into a 0.2 second fade gives 0.25.
    if (_inTransition && _fadeDuration > 0) _next.player.Apply(float(std::min(1.0, _fadeElapsed / _fadeDuration)));
}

void Animator::Update() {
    if (World* w = World::CurrentOrNull()) Update(float(w->DeltaTime()));
}

void Animator::Update(float deltaTime) {
    Prepare();
    AnimatorController* c = _controller.Get();
    if (!c || c->states.empty()) return;
    // The default state is entered at the first step rather than in Awake, so a Play before it
    // starts the chosen state without running the default state's hooks.
    if (!_entered) {
        _entered = true;
        uint64_t epoch = ++_playEpoch;
        Begin(_current, c->DefaultStateIndex(), 0);
        Enter(_current);
        if (epoch != _playEpoch) return;
    }
    // A negative product is held at 0, so the animator's own speed can pause play but not reverse
    // it.
    double dt = std::max(0.0, double(deltaTime) * speed);
    uint64_t epoch = _playEpoch;

    double length = _current.player.Length();
    // Times are counted in passes for the exit tests. A state with no length counts as one
    // finished pass before and after, so on a state that does not loop an exit time up to 1 is
    // reached at once.
    double before = length > 0 ? _current.time / length : 1;
    Advance(_current, dt * StateSpeed(_current.state));
    if (epoch != _playEpoch) return;
    double after = length > 0 ? _current.time / length : 1;
    // No transition is tried during a fade, so triggers set meanwhile wait until a step after it
    // ends. Play can still break the fade off.
    if (_inTransition) {
        Advance(_next, dt * StateSpeed(_next.state));
        if (epoch != _playEpoch) return;
        // The fade runs on the animator's time, not scaled by either state's speed.
        _fadeElapsed += dt;
        if (_fadeElapsed >= _fadeDuration) {
            FinishTransition();
            // Finishing raises the epoch by exactly one, from 7 to 8 for example. At 9 an exit
            // hook has played something else, and the rest of this step no longer applies.
            if (_playEpoch != epoch + 1) return;
            epoch = _playEpoch;
        }
    } else {
        // The same count holds for a started transition: one step up is its own, more means that a
        // hook redirected play.
        if (TryTransitions(before, after) && _playEpoch != epoch + 1) return;
        epoch = _playEpoch;
    }
    // Written before the update hooks, so that a behaviour can adjust the animated values of this
    // step.
    WritePose();

    // Most states have no behaviours: their information is not built.
    auto list = BehavioursOf(_current.state);
    if (!list.empty()) {
        AnimatorStateInfo info = Info(_current);
        for (auto& b : list) {
            Guarded("OnStateUpdate", [&] { b->OnStateUpdate(*this, info, 0); });
            if (epoch != _playEpoch) return;
        }
    }
    if (_inTransition) {
        // During a fade the incoming state's behaviours are updated too, after the current
        // state's.
        auto nextList = BehavioursOf(_next.state);
        if (nextList.empty()) return;
        AnimatorStateInfo next = Info(_next);
        for (auto& b : nextList) {
            Guarded("OnStateUpdate", [&] { b->OnStateUpdate(*this, next, 0); });
            if (epoch != _playEpoch) return;
        }
    }
}

}  // namespace engine

namespace engine {

namespace {
// The parameter or state name whose id is `id`, or "" when there is none.
template <class List, class Name>
std::string NameOf(const List& list, int id, Name name) {
    // Ids are hashes, so they are turned back into names by hashing each item in turn; the first
    // match wins.
    for (const auto& item : list)
        if (StateNameHash(name(item)) == id) return name(item);
    return {};
}
}  // namespace

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    // A static empty list gives the returned reference something lasting to point to when there is
    // no controller.
    static const std::vector<AnimatorParameter> none;
    const AnimatorController* c = _controller.Get();
    return c ? c->parameters : none;
}

std::string Animator::ParamName(int id) const {
    return NameOf(Parameters(), id, [](const AnimatorParameter& p) { return p.name; });
}

// The id overloads find the name and pass it on, so types are checked and warnings given as for
// names. The cast to string_view picks the named overload, and the temporary string lives until
// that call returns.
void Animator::SetTrigger(int id) { SetTrigger(std::string_view(ParamName(id))); }
void Animator::ResetTrigger(int id) { ResetTrigger(std::string_view(ParamName(id))); }
void Animator::SetBool(int id, bool value) { SetBool(std::string_view(ParamName(id)), value); }
void Animator::SetInteger(int id, int value) { SetInteger(std::string_view(ParamName(id)), value); }
void Animator::SetFloat(int id, float value) { SetFloat(std::string_view(ParamName(id)), value); }
bool Animator::GetBool(int id) const { return GetBool(std::string_view(ParamName(id))); }
int Animator::GetInteger(int id) const { return GetInteger(std::string_view(ParamName(id))); }
float Animator::GetFloat(int id) const { return GetFloat(std::string_view(ParamName(id))); }

void Animator::Play(int stateId, int layer, float normalizedTime) {
    const AnimatorController* c = _controller.Get();
    // The name is copied into a local because the view passed to Play must outlast the exit hooks,
    // which may replace the controller.
    std::string name = c ? NameOf(c->states, stateId, [](const auto& s) { return s.name; }) : std::string();
    Play(std::string_view(name), layer, normalizedTime);
}

}  // namespace engine
