/*
 * Runs a rider's attack as one cycle around _chargeTime: above 0 a charge is under way, below 0
 * the rider is leaving the field, and 0 means no charge is running. OnAI_Attack starts the clock,
 * and OnAI_Update counts it down while moving the rider. When it runs out, RideOff and
 * ReturnToAllySide take over as timed routines and finish in ResetToAllySide. OnAI_MeetEndLine
 * only shortens the clock, so a charge cut short ends the same way as a full one. The fire cavalry
 * adds a capped damage buff on a last hit, and the horse archer brings its own group AI.
 */
#include "battle/ai/ChevalierAI.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleTimeManager.h"
#include "battle/ai/ChevalierGroupAI.h"
#include "battle/driver/Battle.h"
#include "battle/formation/Node.h"
#include "battle/graphics/CharAnim.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Buffstat.h"
#include "battle/unit/Character.h"
#include "battle/unit/Movement.h"
#include "battle/unit/ProgressBar.h"
#include "data/assets/SkillAsset.h"
#include "data/models/SkillModel.h"
#include "data/rules/TweenReplay.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void ChevalierAI::Describe(engine::Fields<ChevalierAI>& f) {
    f.Base<CharacterAI>();
    f.Name("ChevalierAI");
    f.Add("_chargeTrigger", &ChevalierAI::_chargeTrigger);
    f.Add("_damageModifierByRow", &ChevalierAI::_damageModifierByRow);
    f.Add("_showSmoke", &ChevalierAI::_showSmoke);
}

std::unique_ptr<GroupAI> ChevalierAI::OnAI_CreateGroup(const std::string& charId, Team team) {
    return std::make_unique<ChevalierGroupAI>(charId, team);
}

void ChevalierAI::OnAI_BeginTurn(int, bool selfTurn) {
    _chargeTime = 0;
    // Riders are sent off by the cavalry class AI. A general of another class
    // that fights the cavalry way has no such class AI: it sets off itself.
    Character* unit = _character.Get();
    if (selfTurn && unit && unit->GetCharClass() != CharClass::Cav) MoveAndAttack();
}

// Only an Aggressive rider is held back, and only while the clock is above 0; during the ride-off
// it may attack again.
bool ChevalierAI::OnAI_CanAttack() { return !(_attackRole == AttackRole::Aggressive && _chargeTime > 0); }

Character* ChevalierAI::OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                                        SkillModel* skillModel) {
    if (skillModel && skillModel->_animTrigger == _chargeTrigger) return FindOpponentForCharge(targetChars);
    return CharacterAI::OnAI_FindTarget(targetChars, range, skillModel);
}

// Works on the caller's list in place: once the rider has attacked this turn, units it hit and
// units that are gone are erased from it. The early exit stays valid after that, since erasing can
// only leave the nearest unit further away. A nearest distance along x of 11 gives 121, above the
// limit of 100, and ends the search; an unknown distance is stored as 0 and never does. The test
// applies only to _aliveTargets, the list that distance was measured for.
Character* ChevalierAI::FindOpponentForCharge(std::vector<engine::Ref<Character>>& candidates) {
    Character* unit = _character.Get();
    if (!unit) return nullptr;
    // Before the first blow of the turn nobody is passed over (the search
    // itself skips units that are gone).
    if (!_attackedCharIds.empty())
        std::erase_if(candidates, [this](const engine::Ref<Character>& c) {
            Character* p = c.Get();
            return !p || std::find(_attackedCharIds.begin(), _attackedCharIds.end(), p->Id()) != _attackedCharIds.end();
        });
    // Everyone listed is further along x than the charge reaches: nobody
    // can be found (each distance is at least its part along x).
    if (&candidates == &_aliveTargets && _aliveTargetsNearestSqrDx > CHARGE_REACH * CHARGE_REACH) return nullptr;
    Battle* battle = _battle.Get();
    float unitY = battle ? battle->UnitY() : 0.26f;
    // The line widens a unit's height at a time, up to ten.
    float widths[16];
    size_t count = 0;
    // With unitY 0.26 the widths run 0.26, 0.52, 0.78 and so on towards 2.6. The count check keeps
    // the writes inside the array and also ends the loop when unitY is 0, where w would never
    // grow.
    for (float w = unitY; w <= 10 * unitY && count < 16; w += unitY) widths[count++] = w;
    return BattleUtils::FindOpponentInFront_Widening(*unit, candidates, CHARGE_REACH, widths, count);
}

void ChevalierAI::OnAI_Attack(SkillModel* skillModel, Character*) {
    if (!skillModel || skillModel->_animTrigger != AnimTrigger::Attack3) return;
    ++_charges;
    _chargeTime = CHARGE_TIME_MAX;
    if (Movement* movement = _movement.Get()) movement->ResetSpeed(Movement::AccelType::Linear);
}

void ChevalierAI::OnAI_Attacked(Projectile* projectile) {
    Character* unit = _character.Get();
    if (!projectile || !unit) return;
    // A charge's blow leaves a moment after the charge begins. When the
    // charge is already over by then (the rider reached its end line in
    // between), nothing would take the blow off the rider again and the
    // attack phase, which waits for every projectile, would never end.
    const ProjectileAsset* data = projectile->Data();
    if (_chargeTime <= 0 && data && data->StuckOnAttacker()) {
        unit->DestroyAllStuckProjectile();
        return;
    }
    // The rider's formation row picks the damage modifier: with three entries, rows 0 to 2 have
    // one. Without a node, or with a row outside the list, the projectile keeps the modifier it
    // came with.
    if (!unit->Node()) return;
    int row = unit->Node()->Row();
    if (row >= 0 && row < int(_damageModifierByRow.size())) projectile->SetDamageModifier(_damageModifierByRow[row]);
}

void ChevalierAI::SetMoveFx(bool smoke, bool thrust) {
    Character* unit = _character.Get();
    CharAnim* anim = unit ? unit->GetCharAnim() : nullptr;
    if (!anim) return;
    // _showSmoke only gates switching the smoke on; switching it off goes through regardless.
    if (_showSmoke || !smoke) anim->SetFX(SMOKE, smoke);
    anim->SetFX(THRUST, thrust);
}

void ChevalierAI::OnAI_Update() {
    CharacterAI::OnAI_Update();
    if (!IsAlive(_character.Get()) || _chargeTime <= 0) return;
    BattleTimeManager* clock = _battleTime.Get();
    float dt = clock ? clock->DeltaTime() : 0;
    _chargeTime -= dt;
    SetMoveFx(true, true);
    if (_chargeTime > 0) {
        // The unit's own movement rests while it attacks: the charge carries it on.
        if (Movement* movement = _movement.Get()) movement->Step(dt);
        return;
    }
    // Going below 0 before the routine starts keeps the next update from entering the countdown
    // again, so one charge starts one ride-off.
    _chargeTime = -1;
    SetMoveFx(false, false);
    if (Character* unit = _character.Get()) unit->DestroyAllStuckProjectile();
    StartRoutine(RideOff());
}

void ChevalierAI::OnAI_MeetEndLine() {
    // A rider that reaches the end line without charging is sent off too: its 0 becomes 0.001,
    // which the next update with a longer time step uses up. A charge begun while _offField is
    // still set ignores the end line and runs its full time.
    if (_chargeTime < 0 || _offField) return;
    SetMoveFx(false, false);
    _chargeTime = 0.001f;
}

engine::Routine ChevalierAI::RideOff() {
    Character* unit = _character.Get();
    Movement* movement = _movement.Get();
    Battle* battle = _battle.Get();
    if (!unit || !movement) co_return;
    const int charge = _charges;
    _offField = true;
    float edge =
        _team == Team::Player ? (battle ? battle->BattleRight() : 7.5f) : (battle ? battle->BattleLeft() : -7.5f);
    glm::vec3 pos = unit->GetTransform()->Position();
    float speed = movement->Speed();
    // Time to reach the edge at the present speed, with a speed of 0 giving 0 instead of a
    // division by zero. A player rider at x 3.5 with the edge at 7.5 and speed 4 takes 1 second
    // and heads for 11.25, beyond the edge. It is put back 1.3 seconds after that, 2.3 seconds
    // from the start.
    float t = speed != 0 ? std::fabs((pos.x - edge) / speed) : 0;
    glm::vec3 dest{edge * 1.5f, pos.y, pos.z};
    unit->SetEndLineTarget(dest);
    movement->SetTarget(dest);
    movement->SetAccel(Movement::AccelType::SpeedDown);
    if (unit->State() != HeroState::Run) {
        unit->ResetAllAnimTrigger();
        unit->Move();
    }
    _action = AIAction::None;
    movement->SetBoost(0);
    if (CharAnim* anim = unit->GetCharAnim()) GameUtils::PlayTween(anim->GetObject(), "FadeOut");
    if (ProgressBar* bar = unit->HpProgressBar()) bar->GetObject()->SetActive(false);
    co_await engine::WaitSeconds(t);
    // Another charge may have begun during the wait, and clearing _chargeTime would stop it. The
    // pointers fetched before the wait are not used after it; code added here should fetch them
    // again.
    if (charge != _charges) co_return;
    _chargeTime = 0;
    StartRoutine(ReturnToAllySide(t + 0.3f, charge));
}

engine::Routine ChevalierAI::ReturnToAllySide(float delay, int charge) {
    co_await engine::WaitSeconds(delay);
    if (charge == _charges) ResetToAllySide();
}

// Reverses the fade, the hidden health bar and the off-field flag left by RideOff. The rider
// reappears one unit behind its node: x -4 becomes -5 for the player, 4 becomes 5 for the enemy.
// Clearing the role matters because OnAI_MoveBackFormation refuses an Aggressive rider.
void ChevalierAI::ResetToAllySide() {
    Character* unit = _character.Get();
    _offField = false;
    if (!unit) return;
    if (unit->Node()) {
        glm::vec3 home = unit->Node()->Position4();
        home.x += _team == Team::Player ? -1.0f : 1.0f;
        unit->GetTransform()->SetPosition(home);
    }
    _attackRole = AttackRole::None;
    if (Movement* movement = _movement.Get()) movement->SetAccel(Movement::AccelType::SpeedDown);
    unit->Idle();
    if (CharAnim* anim = unit->GetCharAnim()) GameUtils::PlayTween(anim->GetObject(), "FadeIn");
    if (ProgressBar* bar = unit->HpProgressBar()) bar->GetObject()->SetActive(true);
    unit->NotifyReady_ForReform();
}

bool ChevalierAI::OnAI_MoveBackFormation() {
    if (_attackRole == AttackRole::Aggressive) return false;
    return CharacterAI::OnAI_MoveBackFormation();
}

// A dying rider no longer passes the IsAlive test in OnAI_Update, so the countdown there would not
// switch its effects off.
void ChevalierAI::OnAI_GoingToDie() { SetMoveFx(false, false); }

// ---- fire cavalry ----

void FireCavalryAI::Describe(engine::Fields<FireCavalryAI>& f) {
    f.Base<ChevalierAI>();
    f.Name("FireCavalryAI");
    f.Add("_maxDamIncrPercent", &FireCavalryAI::_maxDamIncrPercent);
    f.Add("_buffDamage", &FireCavalryAI::_buffDamage);
}

float FireCavalryAI::CalcBuffDam(Character* unit) {
    float sum = 0;
    if (!unit) return 0;
    for (const auto& buff : unit->GetBuffstats()) {
        auto* fire = dynamic_cast<Buffstat_DamFireCav*>(buff.get());
        if (fire && fire->Type() == BuffType::Damage) sum += fire->IncreaseDamagePercent();
    }
    return sum;
}

// Raises the damage of every unit in the group that shares this rider's _charId, each up to
// _maxDamIncrPercent on its own count. With a cap of 0.5 and a step of 0.2, a unit goes to 0.2,
// then 0.4, and the third buff is cut to 0.1; after that it is passed over.
void FireCavalryAI::OnAI_LastHit(int) {
    Battle* battle = _battle.Get();
    if (!battle || !_buffDamage) return;
    for (const auto& ref : battle->GetCharsInGroup(_team, _groupId)) {
        Character* unit = ref.Get();
        if (!unit || unit->CharId() != _charId) continue;
        float current = CalcBuffDam(unit);
        if (current >= _maxDamIncrPercent) continue;
        float increase = _buffDamage->IncreaseDamagePercent();
        if (current + increase > _maxDamIncrPercent) increase = _maxDamIncrPercent - current;
        if (increase <= 0) continue;
        // Each unit gets its own copy, so cutting the increase for one leaves the step in
        // _buffDamage whole for the others.
        auto buff = std::make_shared<Buffstat_DamFireCav>();
        _buffDamage->CloneTo(*buff);
        buff->SetIncreaseDamagePercent(increase);
        unit->AddBuffstat(buff);
    }
}

// ---- horse archer ----

void HorseArcherAI::Describe(engine::Fields<HorseArcherAI>& f) {
    f.Base<ChevalierAI>();
    f.Name("HorseArcherAI");
    f.Add("_specialSkill", &HorseArcherAI::_specialSkill);
}

std::string HorseArcherAI::SpecialSkillName() const { return SkillAssetId(_specialSkill.Get()); }

std::unique_ptr<GroupAI> HorseArcherAI::OnAI_CreateGroup(const std::string& charId, Team team) {
    return std::make_unique<HorseArcherGroupAI>(charId, team);
}
