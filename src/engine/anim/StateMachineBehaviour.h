#pragma once
// StateMachineBehaviour: game code that runs while an animator is in a
// state (a hit box opened for a swing, a sound at the start of a cheer).
// Subclasses are described types listed under a state in the controller;
// the controller's copies are only patterns: every animator gets fresh
// copies of its own when it takes the controller, which live as long as
// that animator keeps it.
//
//   class OpenHitBox : public StateMachineBehaviour {
//   public:
//       static void Describe(Fields<OpenHitBox>& f) { f.Base<StateMachineBehaviour>().Name("OpenHitBox"); }
//       void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int layer) override;
//   };

#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour : public Handle {
public:
    ~StateMachineBehaviour() override = default;
    static void Describe(Fields<StateMachineBehaviour>& f) { f.Name("StateMachineBehaviour"); }

    /// When the animator starts playing the state (also as the target of a cross-fade).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// Each animator step while the state plays, after the pose is written.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// When the animator leaves the state.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// A fresh copy of `pattern` (its most-derived described type, every field
/// copied); null when that type cannot be made.
std::shared_ptr<StateMachineBehaviour> CloneBehaviour(const StateMachineBehaviour& pattern);

}  // namespace engine
