#pragma once
// The smaller animated pieces of the battle's effects: a state behaviour on
// attack states that does nothing when they end, one on skill effect
// states that tells its listeners each time the state is left, and the
// component of an advisor's effect object, whose clip reports the end of
// its action.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class AttackSMB : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<AttackSMB>& f);
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class SkillEffectSMB : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<SkillEffectSMB>& f);
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void SetOnStateExitListener(std::function<void()> listener) { _onStateExit.Add(std::move(listener)); }
    void SetOnStateExitListener(const engine::Handle* owner, std::function<void()> listener) {
        _onStateExit.Add(owner, std::move(listener));
    }

private:
    engine::Event<> _onStateExit;
};

class AdvisorEffect : public engine::Component {
public:
    static void Describe(engine::Fields<AdvisorEffect>& f);
    static constexpr const char* SHOW = "Show";

    /// Sets the Show trigger on the object's own animator, when it has one.
    void Show();
    /// Called by the effect's clip when its action is over.
    void OnActionFinsish();

    std::function<void()> OnActionCompleted;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> _animator;
};
