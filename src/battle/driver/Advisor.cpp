/*
 * Carries an advisor's cast from the request to the projectile. BeginCast marks the cast as
 * running and activates the linked widget, whose completion event leads to Fire through
 * OnAttackFire. Fire launches the first skill if there is one, reports the team and clears
 * _attacking, so a cast also ends when there was nothing to launch.
 */
#include "battle/driver/Advisor.h"

#include "battle/driver/AdvisorAI.h"
#include "battle/driver/AdvisorUI.h"
#include "battle/driver/Battle.h"
#include "battle/unit/Skill.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void Advisor::Describe(engine::Fields<Advisor>& f) {
    f.Base<engine::Component>().Name("Advisor");
    f.Add("graphicAnchor", &Advisor::_graphicAnchor);
}

void Advisor::Awake() {
    _advisorAI = GetComponent<::AdvisorAI>();
    _skill = GetComponent<::Skill>();
}

void Advisor::Start() {
    _battle = Battle::Instance();
    if (engine::Transform* anchor = _graphicAnchor.Get()) {
        // The player's advisor stands on the left and turns to face the field.
        float degrees = _team == Team::Player ? 180.f : 0.f;
        anchor->SetLocalEuler({0, degrees, 0});
    }
}

void Advisor::SetId(int id) {
    _id = id;
    if (::Skill* skill = GetSkill()) skill->SetCharUid(id);
}

::AdvisorAI* Advisor::GetAdvisorAI() const {
    // The lookup is repeated while the cached reference is empty, which covers calls made before
    // Awake.
    if (!_advisorAI.Get()) _advisorAI = GetComponent<::AdvisorAI>();
    return _advisorAI.Get();
}
::Skill* Advisor::GetSkill() const {
    if (!_skill.Get()) _skill = GetComponent<::Skill>();
    return _skill.Get();
}

void Advisor::SetAdvisorUI(::AdvisorUI* ui) {
    _advisorUI = ui;
    // The dynamic_cast gives null for a widget that is not an engine handle. _advisorUIIsHandle
    // records which kind it is, so that GetAdvisorUI can tell a destroyed handle from a widget
    // that never was one.
    _advisorUIAlive = engine::Ref<engine::Handle>(dynamic_cast<engine::Handle*>(ui));
    _advisorUIIsHandle = _advisorUIAlive.Get() != nullptr;
    if (ui) ui->OnActionCompleted().Add(this, &Advisor::OnAttackFire);
}

::AdvisorUI* Advisor::GetAdvisorUI() const {
    // A widget that is also an engine object reads as gone once destroyed.
    if (_advisorUIIsHandle && !_advisorUIAlive.Get()) return nullptr;
    return _advisorUI;
}

void Advisor::Attack() {
    if (_attacking) return;
    BeginCast();
}

void Advisor::BeginCast() {
    _attacking = true;
    if (::AdvisorUI* ui = GetAdvisorUI())
        ui->Activate();
    else
        Fire();  // nothing on screen to wait for: cast at once
}

void Advisor::Fire() {
    ::Skill* skill = GetSkill();
    SkillModel* model = skill ? skill->FirstSkill() : nullptr;
    if (model) Launch(*model);
    // Raised before _attacking is cleared, so a call to Attack from a listener returns early.
    _onSkillUsed.Invoke(_team);
    _attacking = false;
}
