// Where the driver meets the projectiles, the towers, the buffs and the
// battle statistics.

#include <algorithm>

#include "battle/BattleUID.h"
#include "battle/driver/Advisor.h"
#include "battle/driver/AdvisorAI.h"
#include "battle/driver/Battle.h"
#include "battle/graphics/Tower_Handler.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/projectiles/Projectile.h"
#include "battle/rules/BehavioralAnalytics.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "battle/unit/Skill.h"
#include "data/models/SkillModel.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void Battle::ListenToProjectiles(Character* unit) {
    unit->SetProjectileCreatedListener([this](Projectile* p) { OnProjectile_Created(p); });
}

void Battle::ListenToProjectiles(Advisor* advisor) {
    advisor->SetProjectileCreatedListener([this](Projectile* p) { OnProjectile_Created(p); });
}

// Both ListenToProjectiles overloads lead here. A projectile without a parent is moved under the
// projectile holder, while one that already has a parent stays where it is.
void Battle::OnProjectile_Created(Projectile* projectile) {
    if (!projectile) return;
    engine::Object* obj = projectile->GetObject();
    if (obj && !obj->Parent() && _projectileObjs.Get()) obj->SetParent(_projectileObjs.Get()->GetObject());
    _projectiles.push_back(engine::Ref<Projectile>(projectile));
}

int Battle::LiveProjectileCount() const {
    int n = 0;
    // Entries whose projectile is gone stay in the list with an empty reference, so the list's
    // size can be larger than this count.
    for (const auto& p : _projectiles)
        if (p.Get()) ++n;
    return n;
}

std::vector<std::string> Battle::LiveProjectileNames() const {
    std::vector<std::string> names;
    for (const auto& p : _projectiles)
        if (Projectile* projectile = p.Get()) names.push_back(projectile->GetObject()->Name());
    return names;
}

void Battle::SetUpTower(engine::Object* towerObj, Team team) {
    auto* handler = towerObj ? towerObj->GetComponent<Tower_Handler>() : nullptr;
    if (!handler) return;
    // The same team value is stored on the handler and, as a number, picks its graphics, so the
    // order of the Team values matters here.
    handler->team = team;
    handler->setGraphics(int(team));
}

void Battle::TickBuffs() {
    // Ticking leaves expired buffs in the list; RemoveExpiredBuffs takes them out. A Tick must not
    // add to or remove from its own unit's list, as that would break the loop running over it.
    for (Team team : {Team::Player, Team::Enemy})
        for (Character* c : LiveUnits(team))
            for (const auto& buff : c->GetBuffstats())
                if (buff) buff->Tick();
}

void Battle::RemoveExpiredBuffs() {
    for (Team team : {Team::Player, Team::Enemy})
        for (Character* c : LiveUnits(team)) {
            // The unit owns its list; the driver only prunes what has run out.
            auto& buffs = const_cast<std::vector<std::shared_ptr<Buffstat>>&>(c->GetBuffstats());
            // remove_if moves the buffs to keep to the front in their old order and erase cuts off
            // the rest. Null entries go out together with the expired ones.
            buffs.erase(std::remove_if(buffs.begin(), buffs.end(),
                                       [](const std::shared_ptr<Buffstat>& b) { return !b || b->IsExpired(); }),
                        buffs.end());
        }
}

void Battle::NotifyStatisticsStart() {
    if (auto* stats = BehavioralAnalytics::Instance()) stats->Notify_StartBattle();
}

void Battle::NotifyStatisticsEnd() {
    // The end is reported only when the result already exists, so the result has to be set before
    // this call.
    if (auto* stats = BehavioralAnalytics::Instance())
        if (_battleResultData) stats->Notify_EndBattle(*_battleResultData);
}

// Reads the unit's ids, team, class and hit history, so OnCharacter_Dead calls it before the unit
// is taken out of the battle objects.
void Battle::NotifyStatisticsDeath(Character* unit) {
    auto* stats = BehavioralAnalytics::Instance();
    if (!stats || !unit) return;
    // A unit without Health is still reported, with this empty hit history.
    static const std::vector<HpChangeModel> none;
    Health* health = unit->GetHealth();
    stats->Notify_CharacterDead(_battleObjs, _battleId, _battleType, unit->GetTeam(), unit->Id(), unit->CharId(),
                                unit->GetCharType(), unit->GetCharClass(), health ? health->HpChangeModels() : none);
}

BattleStats Battle::CollectStatistics() const {
    if (auto* stats = BehavioralAnalytics::Instance()) return stats->GetBattleStats();
    return {};
}

// Fires one skill at a landing point. Without a projectile template it returns before an id is
// drawn or an effect is made, so nothing at all appears.
void Advisor::Launch(const SkillModel& skill) {
    engine::Template* projTemplate = skill._projectileRef.Get();
    if (!projTemplate) return;
    ::Skill* skills = GetSkill();
    glm::vec3 start = skills ? skills->GetLaunchpad(skill._launchpadType) : GetTransform()->Position();
    int projId = BattleUID::GenerateProjectileId();
    ::AdvisorAI* ai = GetAdvisorAI();
    // Chosen once and used for the begin effect, the projectile, its path and the skill effect, so
    // they all agree on one place. An advisor without an AI lands its shot at the origin.
    glm::vec3 landing = ai ? ai->GetTargetPosition(&skill) : glm::vec3(0);

    if (engine::Template* begin = skill._atkBeginEffRef.Get()) {
        engine::Object* fx = engine::Instantiate(begin);
        fx->GetTransform()->SetPosition(landing);
    }
    engine::Object* obj = engine::Instantiate(projTemplate);
    auto* projectile = obj->GetComponent<Projectile>();
    obj->SetName(obj->Name() + " " + std::to_string(projId));
    obj->SetLayer(ObjectLayers::Projectile);
    obj->GetTransform()->SetPosition(start);
    if (projectile) {
        projectile->SetId(projId);
        projectile->SetTeam(_team);
        projectile->SetDamageValue(float(skill._damage));
        projectile->SetSkillType(skill._type);
        projectile->SetSkillRange(skill._skillRange);
        projectile->SetTargetPosition(landing);
        projectile->SetPreferredTarget(skill._preferredTarget);
        projectile->SetTargetId(0);
        projectile->SetOwner(_charId);
        projectile->SetOwnerId(_id);
        projectile->SetAccuracy(skill._accuracy);
    }
    // Both ends of the path are set before the graph is switched on, so it does not start from
    // unset points.
    if (auto* graph = obj->GetComponent<MovementGraph>()) {
        graph->SetStartPoint(start);
        graph->SetEndPoint(landing);
        graph->SetActive(true);
    }
    if (engine::Template* effect = skill._skillEffectRef.Get()) {
        engine::Object* fx = engine::Instantiate(effect);
        fx->GetTransform()->SetPosition(landing);
    }
    // Announced last, when the id, team, damage and path are in place for the listeners. The
    // object was made without a parent, so the battle's listener moves it under the projectile
    // holder.
    if (projectile) _onProjectileCreated.Invoke(projectile);
}
