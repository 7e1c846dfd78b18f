#include "tutorial/Automator.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

void Automator::Describe(engine::Fields<Automator>& f) { f.Base<engine::Component>().Name("Automator"); }

void Automator::RunActions(ActionList actions) { StartRoutine(RunActionsAsync(std::move(actions))); }

engine::Routine Automator::RunActionsAsync(ActionList actions) {
    for (auto& action : actions) co_await RunAction(action);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("TRUE");
    OnCompleted.Invoke();
}

engine::Routine Automator::RunAction(engine::Ref<engine::AnimatorController> action) {
    engine::Object* child = engine::World::Current().CreateObject(kChildName, GetObject());
    auto* animator = child->AddComponent<engine::Animator>();
    auto* automator = child->AddComponent<Automator>();
    animator->SetController(action.Get());
    // A flag of its own: the routine may outlive neither the child nor this
    // runner, and the child's listener must not reach into a gone frame.
    auto done = std::make_shared<bool>(false);
    engine::Ref<engine::Object> childRef(child);
    automator->OnCompleted.Add(child, [done, childRef] {
        if (*done) return;
        *done = true;
        if (engine::Object* c = childRef.Get()) engine::Object::Destroy(c);
    });
    while (!*done) co_await engine::FixedStep();
}
