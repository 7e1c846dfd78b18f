#pragma once
// Automator: runs an ordered list of scripted state machines, one after
// another. Each gets a fresh child object named "Automator" that carries its
// own animator and automator; the machine's steps drive it from state to
// state, and once one of them reports the machine's end the child goes and
// the next machine starts, at the first fixed step after. After the last
// one the runner sets "TRUE" on its own animator, when it has one, and
// raises OnCompleted. Destroying the runner's object stops the list and
// takes its children with it. The list waits on fixed steps, so it stands
// still while the game's time scale is 0.

#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class Automator : public engine::Component {
public:
    using ActionList = std::vector<engine::Ref<engine::AnimatorController>>;

    static void Describe(engine::Fields<Automator>& f);

    /// Raised when a whole list has run.
    engine::Event<> OnCompleted;

    /// Starts the list. Its first machine's child exists when this returns;
    /// an empty list has ended by then.
    void RunActions(ActionList actions);
    engine::Routine RunActionsAsync(ActionList actions);
    /// Runs one machine on a child object until it reports its end.
    engine::Routine RunAction(engine::Ref<engine::AnimatorController> action);

    /// The name every child object gets.
    static constexpr const char* kChildName = "Automator";
};
