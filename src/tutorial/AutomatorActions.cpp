/*
 * Implements steps that a state machine runs on entry, reaching the Automator on the machine's own
 * object or the default player. SequenceAction starts a nested list on that Automator, and
 * EndAction raises its OnCompleted, on which the parent runner destroys the child and moves on. A
 * finished nested list raises the same event, so it ends the machine as well.
 */
#include "tutorial/AutomatorActions.h"

#include <typeindex>

#include "data/army/ArmyData_Server.h"
#include "data/army/CharData_Server.h"
#include "data/player/Player.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "tutorial/AutomatorDebugText.h"

void BaseAutomatorAction::Describe(engine::Fields<BaseAutomatorAction>& f) {
    f.Base<engine::StateMachineBehaviour>().Name("BaseAutomatorAction");
}

std::string BaseAutomatorAction::StepName() const {
    // typeid on *this yields the most derived type, so this one method names every subclass. A
    // type without a registered description falls back to its dotted type name.
    const engine::TypeInfo* type = engine::FindType(std::type_index(typeid(*this)));
    return type ? type->name : engine::DottedTypeName(typeid(*this));
}

void BaseAutomatorAction::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    AutomatorDebugText::Show(StepName());
}

Automator* BaseAutomatorAction::AutomatorOf(engine::Animator& animator) {
    engine::Object* object = animator.GetObject();
    return object ? object->GetComponent<Automator>() : nullptr;
}

void SequenceAction::Describe(engine::Fields<SequenceAction>& f) {
    f.Base<BaseAutomatorAction>().Name("SequenceAction");
    f.Add("actions", &SequenceAction::actions);
}

void SequenceAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The list is passed by value, so the authored actions stay whole for another entry.
    if (Automator* automator = AutomatorOf(animator)) automator->RunActions(actions);
}

void EndAction::Describe(engine::Fields<EndAction>& f) { f.Base<BaseAutomatorAction>().Name("EndAction"); }

void EndAction::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (Automator* automator = AutomatorOf(animator)) automator->OnCompleted.Invoke();
}

void SetArmySetupAction::Describe(engine::Fields<SetArmySetupAction>& f) {
    f.Base<BaseAutomatorAction>().Name("SetArmySetupAction");
    f.Add("army", &SetArmySetupAction::army);
    f.Add("key", &SetArmySetupAction::key);
}

void SetArmySetupAction::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    Player* player = Player::Default();
    if (!player) return;
    // The player gets a copy of every slot: the authored army stays as it
    // was written when the player's cards change.
    auto stored = std::make_shared<ArmyData_Server>();
    if (army) {
        auto copy = [](const std::shared_ptr<CharData_Server>& slot) {
            // An empty slot stays null in the copy.
            return slot ? std::make_shared<CharData_Server>(*slot) : nullptr;
        };
        stored->Inf = copy(army->Inf);
        stored->Skr = copy(army->Skr);
        stored->Cav = copy(army->Cav);
        stored->Gen = copy(army->Gen);
        stored->Adv = copy(army->Adv);
    }
    // Reached without an authored army too: the key then gets a default-constructed army, not a
    // null one.
    player->SetArmySetup(key, stored);
}
