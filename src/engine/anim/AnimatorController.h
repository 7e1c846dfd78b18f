#pragma once
// AnimatorController: an asset describing a state machine of clips, shared
// by every Animator that plays it. It holds the parameters with their
// starting values, the states, each state's transitions, the transitions
// that may leave any state, and per state the patterns of its behaviours.
// One layer: rigs that need more use more animators. In content:
//
//   parameters: [{name: Attack, type: Trigger}, {name: Speed, type: Float}]
//   defaultState: Idle
//   states:
//     - {name: Idle, clip: anim/unit/idle, transitions: [{to: Run, conditions: [{parameter: Speed, mode: Greater,
//     threshold: 0.1}]}]}
//     - {name: Strike, clip: anim/unit/strike, transitions: [{to: Idle, hasExitTime: true, exitTime: 1}]}
//   anyState:
//     - {to: Strike, conditions: [{parameter: Attack}]}

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Asset.h"

namespace engine {

/// Where a name was last found in its list, so that animators stepping every
/// frame check one entry instead of searching. It is only a guess, checked
/// against the name each time: a controller edited in code stays right. Not
/// content, and never part of a comparison.
struct NameHint {
    mutable int index = -1;
    bool operator==(const NameHint&) const { return true; }
};

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };
void DescribeEnum(EnumFields<AnimatorParameterType>& e);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Describe(Fields<AnimatorParameter>& f);
    bool operator==(const AnimatorParameter&) const = default;
};

/// If: a trigger is set or a bool true; IfNot: a bool false.
enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEquals };
void DescribeEnum(EnumFields<ConditionMode>& e);

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    NameHint parameterHint;

    static void Describe(Fields<AnimatorCondition>& f);
    bool operator==(const AnimatorCondition&) const = default;
};

struct AnimatorTransition {
    std::string to;                             // the destination state's name
    std::vector<AnimatorCondition> conditions;  // all must hold
    /// Waits until the source state has played to `exitTime` (in passes:
    /// 1 is the end of the first pass; below 1 on a looping state means
    /// that point of whichever pass comes next).
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds of cross-fade
    float offset = 0;    // where the destination starts, in passes
    /// Any-state transitions only: may restart the state already playing.
    bool canTransitionToSelf = false;
    NameHint toHint;

    static void Describe(Fields<AnimatorTransition>& f);
    bool operator==(const AnimatorTransition&) const = default;
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    /// A float parameter the speed is multiplied by ("" for none).
    std::string speedParameter;
    NameHint speedHint;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

    static void Describe(Fields<AnimatorState>& f);
    bool operator==(const AnimatorState&) const = default;
};

class AnimatorController : public Asset {
public:
    static void Describe(Fields<AnimatorController>& f);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    std::string defaultState;  // "" for the first state

    /// The index of the state called `name`, or -1.
    int FindState(std::string_view name) const;
    /// The same, trying `hint` first and keeping where it was found.
    int FindState(std::string_view name, const NameHint& hint) const;
    int DefaultStateIndex() const;

    // Building in code.
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type);
    AnimatorState& AddState(std::string name, AnimationClip* clip);
};

/// The number a state name is known by (stable across runs).
int StateNameHash(std::string_view name);

}  // namespace engine
