#pragma once
// Animator: plays an AnimatorController on its object. It keeps the
// parameters game code sets, the state playing (and, during a cross-fade,
// the one coming next), writes their clips' poses into the described fields
// of the object tree, and calls the clips' events on the object's
// components. It needs nothing drawn: battles run headless and their damage
// hangs on these events.
//
// Animators step in the Update pass after every game component (their
// execution order is late), so what game code sets in Update is seen the
// same frame; then their events fire, and routines and LateUpdate see the
// new pose. Triggers stay set until a transition uses them or ResetTrigger,
// even when set before the animator's first step. A disabled animator keeps
// its state and parameters.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace engine {

/// A snapshot of a playing state.
struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    /// Passes played: 0.5 is halfway through the first, 2.25 a quarter into the third.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass
    float speed = 1;   // the state's speed with its multiplier
    bool loop = false;
    bool valid = false;  // false when nothing plays (no controller, or no next state)

    bool IsName(std::string_view n) const { return valid && name == n; }
};

class Animator : public Component {
public:
    static void Describe(Fields<Animator>& f);
    ~Animator() override;

    AnimatorController* Controller() const { return _controller.Get(); }
    /// Takes a controller at run time: parameters start from its defaults and
    /// the default state plays from the next step. Null stops all play.
    void SetController(AnimatorController* controller);

    /// Multiplies every state's speed; 0 pauses.
    float speed = 1;

    // Parameters. Names the controller does not have are ignored (with one
    // warning each), so screens can share code across rigs.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// The id of a parameter or state name, for the calls below that take ids.
    static int StringToHash(std::string_view name) { return StateNameHash(name); }
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetBool(int id, bool value);
    void SetInteger(int id, int value);
    void SetFloat(int id, float value);
    bool GetBool(int id) const;
    int GetInteger(int id) const;
    float GetFloat(int id) const;
    /// Plays the state whose name has this id.
    void Play(int stateId, int layer = -1, float normalizedTime = 0);
    /// The controller's parameters (empty without a controller).
    const std::vector<AnimatorParameter>& Parameters() const;
    /// This animator's own copy of the first state behaviour of type T.
    template <class T>
    T* GetBehaviour() const {
        if (!_behaviours) return nullptr;
        for (auto& list : *_behaviours)
            for (auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Switches to `state` now, at `normalizedTime` passes into it, ending any
    /// cross-fade; its pose is written at once and its events from that time
    /// on fire with the next step. Layer -1 or 0 (there is one layer).
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    bool HasState(std::string_view state) const;

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// The state being faded to; `valid` is false outside a cross-fade.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Steps by `deltaTime` seconds now (tests, or an animator disabled to be
    /// stepped by hand).
    void Update(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playing {
        int state = -1;
        double time = 0;  // seconds into the state, unwrapped and unclamped
        ClipPlayer player;
    };

    void Prepare();
    void PlayState(std::string_view state);  // for content actions ("onClick: Animator.Play(Open)")
    Param* FindParam(std::string_view name, AnimatorParameterType type);
    const Param* FindParamConst(std::string_view name) const;
    // The index in _params of `name` (-1 for none), trying `hint` first.
    int ParamIndex(std::string_view name, const NameHint& hint) const;
    void WarnOnce(std::string_view what);
    std::string ParamName(int id) const;
    float StateSpeed(int state) const;
    AnimatorStateInfo Info(const Playing& p) const;
    void Begin(Playing& p, int state, float normalizedTime);
    using BehaviourList = std::vector<std::shared_ptr<StateMachineBehaviour>>;
    using BehaviourTable = std::vector<BehaviourList>;
    // One state's behaviours, with the table that owns them kept alive.
    struct StateBehaviours {
        std::shared_ptr<const BehaviourTable> table;
        const BehaviourList* list = nullptr;
        bool empty() const { return !list || list->empty(); }
        BehaviourList::const_iterator begin() const { return list ? list->begin() : BehaviourList::const_iterator(); }
        BehaviourList::const_iterator end() const { return list ? list->end() : BehaviourList::const_iterator(); }
    };
    StateBehaviours BehavioursOf(int state) const;
    void Enter(Playing& p);
    void Exit(Playing& p);
    void Advance(Playing& p, double seconds);
    bool ConditionsHold(const AnimatorTransition& t);
    void Consume(const AnimatorTransition& t);
    bool ExitTimeReached(const AnimatorTransition& t, double before, double after) const;
    bool TryTransitions(double before, double after);
    void StartTransition(const AnimatorTransition& t);
    void FinishTransition();
    void WritePose();

    Ref<AnimatorController> _controller;
    const AnimatorController* _preparedFor = nullptr;
    std::vector<Param> _params;
    std::shared_ptr<const BehaviourTable> _behaviours;  // per state, this animator's own
    std::vector<std::string> _warned;
    Playing _current, _next;
    bool _entered = false;
    bool _inTransition = false;
    double _fadeElapsed = 0, _fadeDuration = 0;
    uint64_t _playEpoch = 0;  // moves when play is redirected (Play, SetController)
};

}  // namespace engine
