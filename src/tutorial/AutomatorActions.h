#pragma once
// The steps that speak to the automator running their state machine: the
// base of every scripted step (its entry writes the step's name to the
// debug line), the nested list, the end of a machine, and the step that
// stores an army. Triggers the steps set on their own machine: "SUCCESS"
// when a step has done its work, "FAILURE" when a check fails; "TRUE" is
// the automator's, when its whole list has run.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "tutorial/Automator.h"

class ArmyData_Server;

namespace TutorialTriggers {
inline constexpr const char* kSuccess = "SUCCESS";
inline constexpr const char* kFailure = "FAILURE";
inline constexpr const char* kTrue = "TRUE";
}  // namespace TutorialTriggers

class BaseAutomatorAction : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<BaseAutomatorAction>& f);
    /// Writes the step's type name to the debug line.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    /// The described name of this step's type ("ShowDialogAction").
    std::string StepName() const;

protected:
    /// The automator on the object of the machine that entered the state, or null.
    static Automator* AutomatorOf(engine::Animator& animator);
};

/// Runs a nested list on the automator of its own machine; the machine ends
/// when the nested list has.
class SequenceAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<SequenceAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    Automator::ActionList actions;
};

/// Ends the state machine it sits in.
class EndAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<EndAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Stores its army under its key among the player's armies.
class SetArmySetupAction : public BaseAutomatorAction {
public:
    static void Describe(engine::Fields<SetArmySetupAction>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::shared_ptr<ArmyData_Server> army;
    std::string key;
};
