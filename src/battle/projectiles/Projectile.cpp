/*
 * Carries a hit from contact or end of flight through a chain of routines to its effect on a unit
 * or the ground. The chain runs from OnExplode through the delay, the repeats and the choice of
 * area, unit or ground to the impact, and each link calls the next through a virtual method.
 * `_explodedTargetIds` is the shared record of strikes and bounds them, while `_collided` keeps
 * the end of flight from starting a second chain after a contact. Units are held as handles across
 * waits and looked up again afterwards, since they may be gone.
 */
#include "battle/projectiles/Projectile.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleConfigs.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Battle.h"
#include "battle/projectiles/MovementGraph.h"
#include "battle/rules/Affect.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Buffstat.h"
#include "battle/rules/Tags.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/army/GameUtils_Ids.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/collision/Collider.h"
#include "foundation/sound/AudioAsset.h"
#include "foundation/sound/SoundManager.h"

namespace {

// A unit whose next state is Die already counts as dead, as does one without health.
bool IsAlive(const Character& unit) {
    return unit.State() != HeroState::Die && unit.NextState() != HeroState::Die && unit.GetHealth() &&
           unit.GetHealth()->Hp() > 0;
}

void PlaySound(const engine::Ref<engine::Asset>& sound) {
    // An unset sound or an asset of another kind fails the cast and stays silent.
    if (auto* audio = dynamic_cast<const Qirv::Sound::AudioAsset*>(sound.Get()))
        Qirv::Sound::SoundManager::SFX_Play(audio);
}

}  // namespace

void Projectile::Describe(engine::Fields<Projectile>& f) {
    f.Base<engine::Component>();
    f.Add("data", &Projectile::_data);
    f.Add("graphic", &Projectile::_graphic);
    f.Action("OnMoveFinished", &Projectile::OnMoveFinished);
}

// ---- Properties ----

void Projectile::SetTeam(::Team team) {
    _team = team;
    _damage._team = team;
    if (engine::Transform* g = _graphic.Get()) {
        glm::vec3 s = g->LocalScale();
        // Taking the absolute value first makes repeated calls harmless: for the player a scale of
        // 2 becomes -2 and stays -2. A zero scale counts as 1 so the graphic does not vanish.
        s.x = (team == ::Team::Enemy ? 1.f : -1.f) * std::fabs(s.x == 0 ? 1.f : s.x);
        g->SetLocalScale(s);
    }
}

::Team Projectile::EnemyTeam() const { return GameUtils::GetOpponentTeam(_team); }

void Projectile::SetStartPosition(glm::vec3 p) {
    _startPosition = p;
    GetTransform()->SetPosition(p);
}

void Projectile::SetTarget(engine::Transform* aim) { _target = aim; }

MovementGraph* Projectile::Graph() const { return _graph.Get(); }

Battle* Projectile::GetBattle() const {
    // The handle is filled in Start; before that, the current battle instance answers.
    if (Battle* b = _battle.Get()) return b;
    return Battle::Instance();
}

::Team Projectile::AffectedSide() const {
    return _preferredTarget == ::PreferredTarget::Opponent ? EnemyTeam() : _team;
}

bool Projectile::HitLimitReached() const {
    // Without settings one strike is the limit. An amount of 0 counts as reached from the start,
    // so nothing is struck.
    uint32_t amount = _data ? _data->TargetAmount() : 1;
    return _explodedTargetIds.size() >= amount;
}

// The result is a fresh list, so callers can strike units while walking it without touching the
// battle's own list.
std::vector<Character*> Projectile::LiveUnitsOfSide(::Team team) const {
    std::vector<Character*> out;
    Battle* battle = GetBattle();
    if (!battle) return out;
    auto& units = battle->GetChars(team);
    for (int i = 0; i < units.Count(); ++i)
        if (Character* c = units[i].Get())
            if (IsAlive(*c)) out.push_back(c);
    return out;
}

// ---- Life ----

void Projectile::Awake() {
    _bounding = GetComponent<Qirv::Collision::Collider>();
    if (!_bounding) _bounding = GetComponentInChildren<Qirv::Collision::Collider>(true);
    _graph = GetComponent<MovementGraph>();
    // The settings overwrite the lock here, so a different value must be set after Awake to last.
    if (_data) _targetLock = _data->TargetLock();
    if (auto* collider = _bounding.Get()) collider->AddCollideBegin(this, &Projectile::OnCollidedBegin);
    OnAwake();
}

void Projectile::Start() {
    _battle = Battle::Instance();
    // The damage gets its copy of the owner and ids here, so changes made through those setters
    // after Start do not reach it.
    _damage._owner = _owner;
    _damage._ownerId = _ownerId;
    _damage._ownerClass = _ownerClass;
    _damage._actor = GetObject()->Name();
    _damage._actorId = _id;
    if (_data) PlaySound(_data->CreateSFX());
    OnStart();
    Battle* battle = GetBattle();
    NotifyBeAimed(_ownerId, battle ? battle->GetChar(_targetId) : nullptr);
}

void Projectile::Update() {
    // A missed shot keeps its original end point. If the aimed unit's transform goes away in
    // flight, the last known position stays in use.
    if (_accuracy != ::Accuracy::Miss && _data && _data->TargetFollowing()) {
        engine::Transform* aim = _target.Get();
        MovementGraph* graph = _graph.Get();
        if (aim && graph) {
            _targetPosition = aim->Position();
            graph->UpdateEndPoint(_targetPosition);
        }
    }
    OnUpdate();
}

// ---- Contacts and the end of flight ----

void Projectile::NotifyBeAimed(int attackerId, Character* target) {
    if (!target) return;
    if (CharacterAI* ai = target->GetCharacterAI()) ai->AI_NotifyBeAimed(attackerId, this);
}

void Projectile::OnCollidedBegin(Qirv::Collision::Collider* other) {
    // A shot marked as a miss passes through units without exploding.
    if (_accuracy == ::Accuracy::Miss || !other || !other->GetObject()) return;
    engine::Object* o = other->GetObject();
    if (o->Tag() != Tags::Character) return;
    // Towers and scenery may carry the unit tag without being units.
    Character* unit = o->GetComponent<Character>();
    if (!unit || !IsAlive(*unit)) return;
    if (HitLimitReached()) return;
    bool opponent = unit->GetTeam() != _team;
    // The contact must be on the preferred side: a shot meant for opponents ignores its own team,
    // and any other preference ignores the opposing one.
    if ((_preferredTarget == ::PreferredTarget::Opponent) != opponent) return;
    if (_targetLock && unit->Id() != _targetId) return;
    // Without settings the distinct rule applies, so a unit already struck is ignored.
    if ((!_data || _data->TargetDistinct()) &&
        std::find(_explodedTargetIds.begin(), _explodedTargetIds.end(), unit->Id()) != _explodedTargetIds.end())
        return;
    _collided = true;
    // Unless the settings allow several contacts, the first one switches the collider off so that
    // no other unit starts another chain.
    if (!_data || !_data->CollideMultiple())
        if (auto* collider = _bounding.Get()) collider->SetEnabled(false);
    OnExplode(unit, unit->AimPosition());
}

void Projectile::OnMoveFinished() {
    // After a contact the explosion chain takes care of removal, so the end of flight does
    // nothing.
    if (_collided) return;
    Battle* battle = GetBattle();
    Character* unit = battle ? battle->GetChar(_targetId) : nullptr;
    // A skill aimed at a point ahead names its own unit as the target: a
    // blow meant for the other side must not land on the one who gave it.
    if (unit && (unit->GetTeam() != _team) != (_preferredTarget == ::PreferredTarget::Opponent)) unit = nullptr;
    // A definite hit lands even when the colliders never met, at the unit's present aim point
    // rather than at the planned end of flight.
    if (_accuracy == ::Accuracy::Definite && unit) {
        OnExplode(unit, unit->AimPosition());
        return;
    }
    FinishedAction action = _data ? _data->FinishAction() : FinishedAction::Destroy;
    // The unit, if any, goes along with the explosion, so without an area setting it is struck;
    // with no unit the blast goes to the ground.
    if (action == FinishedAction::Explode)
        OnExplode(unit, _targetPosition);
    else
        DestroyProjectile();
}

// ---- The explosion chain ----

void Projectile::OnExplode(Character* target, glm::vec3 position) {
    StartRoutine(OnExplode_Delay(engine::Ref<Character>(target), position));
}

engine::Routine Projectile::OnExplode_Delay(engine::Ref<Character> target, glm::vec3 position) {
    float delay = _data ? _data->ExplodeDelay() : 0;
    if (delay > 0) co_await engine::WaitSeconds(delay);
    StartRoutine(OnExplode_Times(target, position));
}

engine::Routine Projectile::OnExplode_Times(engine::Ref<Character> target, glm::vec3 position) {
    if (!HitLimitReached()) {
        // Both 0 and 1 mean a single explosion. With 3 times and an interval of 0.5 seconds they
        // come at 0, 0.5 and 1 second, with no wait after the last.
        int times = _data ? int(_data->ExplodeTimes()) : 1;
        float interval = _data ? _data->ExplodeInterval() : 0;
        if (times > 1) {
            for (int i = 0; i < times; ++i) {
                // The handle is read anew for each explosion: if the unit has gone meanwhile, a
                // blast without an area falls on the ground instead.
                OnExplode_AOE(target.Get(), position);
                if (i + 1 < times) co_await engine::WaitSeconds(interval);
            }
        } else {
            OnExplode_AOE(target.Get(), position);
        }
    }
    // Runs even when the hit limit was already reached, so the projectile does not linger.
    DestroyProjectile();
}

void Projectile::OnExplode_AOE(Character* target, glm::vec3 position) {
    if (_data && _data->ExplodeAOE_Type() != AOEType::None)
        OnExplode_OnArea(position);
    else if (target)
        OnExplode_OnTarget(target);
    else
        OnExplode_OnGround(position);
}

void Projectile::OnExplode_OnArea(glm::vec3 position) {
    if (!_data) return;
    // The hit limit is checked inside the hit step, so with an amount of 3 and five units in the
    // area, the first three in the battle's order are struck.
    for (Character* unit : LiveUnitsOfSide(AffectedSide())) {
        glm::vec3 at = unit->GetTransform()->Position();
        if (IsInAOE({position.x, position.y}, {at.x, at.y}, _data->ExplodeAOE_Type(), _data->ExplodeAOE_Radius(),
                    _data->ExplodeAOE_RadiusXY()))
            OnExplode_OnTarget(unit);
    }
}

void Projectile::OnExplode_OnTarget(Character* target) {
    if (!target || HitLimitReached()) return;
    // The strike is recorded before the impact delay, so hits still on their way count toward the
    // limit. Repeated strikes on one unit count too: three explosions with an amount of 2 strike a
    // single target twice.
    _explodedTargetIds.push_back(target->Id());
    if (HitLimitReached()) {
        // The projectile stops where it struck.
        if (auto* collider = _bounding.Get()) collider->SetEnabled(false);
        if (auto* graph = _graph.Get()) graph->SetEnabled(false);
    }
    // The AI hears of the attack now and of the impact only after the delay.
    if (CharacterAI* ai = target->GetCharacterAI()) ai->NotifyBeAttacked(_ownerId, _id);
    StartRoutine(OnExplode_Impact(engine::Ref<Character>(target)));
}

engine::Routine Projectile::OnExplode_Impact(engine::Ref<Character> target) {
    float delay = _data ? _data->ImpactDelay() : 0;
    if (delay > 0) co_await engine::WaitSeconds(delay);
    Character* unit = target.Get();
    if (!unit) co_return;
    // The aim point is read before the damage is applied, so the effects appear where the unit was
    // when struck.
    glm::vec3 aim = unit->AimPosition();
    bool willShake = false;
    int change = BattleUtils::ApplyDamage(_damage, *unit, BattleConfigs::CounterModifier, _damageModifier, willShake);
    Battle* battle = GetBattle();
    Character* owner = battle ? battle->GetChar(_ownerId) : nullptr;
    if (_data) {
        // A negative change is lost health. With a stealing share of 0.25 a change of -40 heals
        // the owner by 40 * 0.25 = 10, and fractions are cut off.
        if (change < 0 && _data->UseStealing() && owner && owner->GetHealth())
            owner->GetHealth()->ChangeHp(int(_data->StealingPercent() * float(-change)), _damage._owner,
                                         _damage._ownerId, _damage._actor, _damage._actorId);
        if (_data->UseDamageOT() && _data->GetDamageOvertime()) {
            // The settings are shared between projectiles, so a copy is filled in. Its damage is a
            // share of the carried value, not of the health just lost: 80 at a share of 0.5 gives
            // 40.
            DamageOvertime dot(*_data->GetDamageOvertime());
            auto dealt = std::make_shared<::Damage>(_damage);
            dealt->_value = _damage._value * _data->GetDamageOvertime()->ValuePercent();
            dot.SetDamage(std::move(dealt));
            dot.SetProjName(GetObject()->Name());
            unit->AddAttackedDamage(dot);
        }
        if (_data->UseAffect() && _data->AffectRef()) {
            if (engine::Object* o = engine::Instantiate(_data->AffectRef())) {
                if (Affect* affect = o->GetComponent<Affect>()) {
                    if (owner) {
                        // The listener keeps a handle instead of a pointer because the affect may
                        // end before its owner dies.
                        engine::Ref<Affect> held(affect);
                        owner->SetDeadListener(affect, [held](int uid) {
                            if (Affect* a = held.Get()) a->OnOwnerDead(uid);
                        });
                    }
                    // Owner and target are set before AddAffect so that the unit receives a
                    // complete affect.
                    affect->SetOwnerId(_ownerId);
                    affect->SetTarget(unit);
                    unit->AddAffect(affect);
                } else {
                    // An instance without an Affect component would otherwise stay behind in the
                    // scene.
                    engine::Object::Destroy(o);
                }
            }
        }
        if (_data->UseBuffstat() && _data->GetBuffstat()) {
            // Each unit gets its own buff object, so changes to it leave the settings as they are.
            auto buff = std::make_shared<Buffstat_Value>();
            _data->GetBuffstat()->CloneTo(*buff);
            unit->AddBuffstat(buff);
        }
    }
    glm::vec2 p{0, 0};
    glm::vec3 at = aim;
    // The AI may shift the mark in x and y, while the depth still comes from the aim point.
    if (CharacterAI* ai = unit->GetCharacterAI())
        if (ai->AI_OverrideImpactedPosition(_ownerClass, p)) at = {p.x, p.y, aim.z};
    at.z = aim.z - 0.001f;
    const engine::Ref<engine::Template> none;
    BattleUtils::CreateImpact(GetObject()->Name(), battle, unit, at, _data ? _data->ImpactRef() : none);
    CreateImpact_Effect(at);
    if (CharacterAI* ai = unit->GetCharacterAI()) ai->NotifyBeImpacted(_ownerId, willShake);
}

void Projectile::OnExplode_OnGround(glm::vec3 position) { StartRoutine(OnExplode_Impact(position)); }

// A ground impact deals no damage and records no strike, so it does not use up the hit limit.
engine::Routine Projectile::OnExplode_Impact(glm::vec3 position) {
    float delay = _data ? _data->ImpactDelay() : 0;
    if (delay > 0) co_await engine::WaitSeconds(delay);
    const engine::Ref<engine::Template> none;
    // An impact needs a unit to sit on: bare ground shows nothing.
    BattleUtils::CreateImpact(GetObject()->Name(), GetBattle(), nullptr, position, _data ? _data->ImpactRef() : none);
}

void Projectile::NotifyBeAttacked(int attackerId, int projectileId, Character* target) {
    if (target)
        if (CharacterAI* ai = target->GetCharacterAI()) ai->NotifyBeAttacked(attackerId, projectileId);
}

void Projectile::NotifyBeImpacted(int attackerId, Character* target, bool willShake) {
    if (target)
        if (CharacterAI* ai = target->GetCharacterAI()) ai->NotifyBeImpacted(attackerId, willShake);
}

void Projectile::CreateImpact_Effect(glm::vec3 position) {
    if (!_data || !_data->ImpactEffectRef()) return;
    if (engine::Object* o = engine::Instantiate(_data->ImpactEffectRef())) o->GetTransform()->SetPosition(position);
}

// ---- Removal ----

void Projectile::DestroyProjectile() {
    if (_data && _data->StuckOnAttacker()) return;  // the carrier removes it
    if (_data && _data->DelayDestroy() > 0)
        StartRoutine(DestroyDelay(_data->DelayDestroy()));
    else
        StartRoutine(DestroyAtEndOfFrame());
}

// Starts the delayed removal directly, because DestroyProjectile returns at once for a stuck
// projectile.
void Projectile::DestroyStuckProjectile() { StartRoutine(DestroyDelay(_data ? _data->ImpactDelay() : 0)); }

engine::Routine Projectile::DestroyDelay(float seconds) {
    // The sound marks the start of the removal, not the moment the object disappears.
    PlayDestroySFX();
    co_await engine::WaitSeconds(seconds);
    engine::Object::Destroy(GetObject());
}

engine::Routine Projectile::DestroyAtEndOfFrame() {
    PlayDestroySFX();
    // The object survives three ends of frame, so code that runs right after the request can still
    // use it.
    for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame();
    engine::Object::Destroy(GetObject());
}

void Projectile::PlayDestroySFX() {
    if (_data) PlaySound(_data->DestroySFX());
}
