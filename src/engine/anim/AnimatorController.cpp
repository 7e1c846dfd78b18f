/*
 * Ties the data of an animation state machine to the keys content uses, and resolves the names
 * that data refers to. The Describe functions register fields under their content keys, with
 * transitions and conditions reached through the types that hold them. Destinations are kept as
 * text, so FindState turns a name into an index in states; AddParameter and AddState build the
 * same lists from code. StateNameHash gives the number that stands for a name in calls that take
 * ids.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

void DescribeEnum(EnumFields<AnimatorParameterType>& e) {
    e("Float", AnimatorParameterType::Float)("Int", AnimatorParameterType::Int)("Bool", AnimatorParameterType::Bool)(
        "Trigger", AnimatorParameterType::Trigger);
}

void DescribeEnum(EnumFields<ConditionMode>& e) {
    e("If", ConditionMode::If)("IfNot", ConditionMode::IfNot)("Greater", ConditionMode::Greater)(
        "Less", ConditionMode::Less)("Equals", ConditionMode::Equals)("NotEquals", ConditionMode::NotEquals);
}

void AnimatorParameter::Describe(Fields<AnimatorParameter>& f) {
    f.Name("AnimatorParameter");
    f.Add("name", &AnimatorParameter::name).Required();
    f.Add("type", &AnimatorParameter::type);
    f.Add("float", &AnimatorParameter::defaultFloat);
    f.Add("int", &AnimatorParameter::defaultInt);
    f.Add("bool", &AnimatorParameter::defaultBool);
}

// parameterHint is left out because it is a lookup cache, not content. A condition without a mode
// keeps the default If, so a bare parameter name is enough for a trigger.
void AnimatorCondition::Describe(Fields<AnimatorCondition>& f) {
    f.Name("AnimatorCondition");
    f.Add("parameter", &AnimatorCondition::parameter).Required();
    f.Add("mode", &AnimatorCondition::mode);
    f.Add("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& f) {
    f.Name("AnimatorTransition");
    f.Add("to", &AnimatorTransition::to).Required();
    f.Add("conditions", &AnimatorTransition::conditions);
    f.Add("hasExitTime", &AnimatorTransition::hasExitTime);
    f.Add("exitTime", &AnimatorTransition::exitTime);
    f.Add("duration", &AnimatorTransition::duration);
    f.Add("offset", &AnimatorTransition::offset);
    f.Add("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorState::Describe(Fields<AnimatorState>& f) {
    f.Name("AnimatorState");
    f.Add("name", &AnimatorState::name).Required();
    f.Add("clip", &AnimatorState::clip);
    f.Add("speed", &AnimatorState::speed);
    f.Add("speedParameter", &AnimatorState::speedParameter);
    f.Add("transitions", &AnimatorState::transitions);
    f.Add("behaviours", &AnimatorState::behaviours);
}

void AnimatorController::Describe(Fields<AnimatorController>& f) {
    f.Base<Asset>().Name("AnimatorController");
    f.Add("parameters", &AnimatorController::parameters);
    f.Add("states", &AnimatorController::states);
    f.Add("anyState", &AnimatorController::anyState);
    f.Add("defaultState", &AnimatorController::defaultState);
}

// The match is exact, and among states with the same name the first wins.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// The range test guards against a hint left from a longer list. A failed search stores -1, so a
// missing name is searched for again on the next call.
int AnimatorController::FindState(std::string_view name, const NameHint& hint) const {
    int i = hint.index;
    if (i >= 0 && size_t(i) < states.size() && states[size_t(i)].name == name) return i;
    return hint.index = FindState(name);
}

// Gives -1 only when there are no states; a defaultState that names no state falls back to the
// first one.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    int i = FindState(defaultState);
    return i < 0 ? 0 : i;
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

// The reference points into states, so finish filling in the state before the next AddState, which
// may move the whole vector.
AnimatorState& AnimatorController::AddState(std::string name, AnimationClip* clip) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = clip;
    states.push_back(std::move(s));
    return states.back();
}

int StateNameHash(std::string_view name) {
    // FNV-1a: the same name gives the same number in every run and build.
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII letters from being sign-extended, which would
    // change the number on platforms where char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The top bit may be set, so valid ids can be negative: the empty name gives -2128831035.
    return int(h);
}

}  // namespace engine
