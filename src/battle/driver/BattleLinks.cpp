// Where the driver meets the projectiles, towers, buffs and statistics.

#include "battle/driver/Advisor.h"
#include "battle/driver/Battle.h"
#include "battle/unit/Character.h"

void Battle::ListenToProjectiles(Character* unit) {
    unit->SetProjectileCreatedListener([this](Projectile* p) { OnProjectile_Created(p); });
}

void Battle::ListenToProjectiles(Advisor* advisor) {
    advisor->SetProjectileCreatedListener([this](Projectile* p) { OnProjectile_Created(p); });
}

void Battle::OnProjectile_Created(Projectile* /*projectile*/) {}
int Battle::LiveProjectileCount() const { return 0; }
void Battle::SetUpTower(engine::Object* /*towerObj*/, Team /*team*/) {}
void Battle::TickBuffs() {}
void Battle::RemoveExpiredBuffs() {}
void Battle::NotifyStatisticsStart() {}
void Battle::NotifyStatisticsEnd() {}
void Battle::NotifyStatisticsDeath(Character* /*unit*/) {}
BattleStats Battle::CollectStatistics() const { return {}; }
void Advisor::Launch(const SkillModel& /*skill*/) {}
