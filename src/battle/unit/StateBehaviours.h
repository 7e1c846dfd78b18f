#pragma once
// State behaviours of the unit and effect animators: IdleSMB tells the
// unit's animation driver when idle is entered again, RunSMB spreads the
// run cycles of one group's soldiers, DieSMB removes a body when its
// death state ends, AnimSMB recognises the unit's states.

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Event.h"

class IdleSMB : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<IdleSMB>& f);
    void AddListener(engine::Event<>::Function l);
    void AddListener(const engine::Handle* owner, engine::Event<>::Function l);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    engine::Event<> _stateEnterListener;
};

class RunSMB : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<RunSMB>& f);
    void AddListener(engine::Event<>::Function l);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    engine::Event<> _stateEnterListener;
    bool _replaying = false;
};

class DieSMB : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<DieSMB>& f);
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class AnimSMB : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<AnimSMB>& f);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    static bool IsUnitState(const engine::AnimatorStateInfo& state);
};
