#pragma once
// Projectile: one launched hit. Every ranged blow of a battle travels as a
// projectile made from a skill's template: an arrow, a stone, a spell or an
// invisible carrier for a sword stroke. It flies along its sibling
// MovementGraph, meets units through its circle collider and, on a contact
// or at the end of its flight, explodes: once or several times, after an
// optional delay, on an area, on one unit or on bare ground. An explosion
// on a unit applies the carried Damage through the battle's damage rule,
// plus whatever the settings add (life stolen back, damage over later
// turns, a status effect, a stat buff), and shows the hit.
//
// Lifetime: the creator instantiates the template, fills the fields below
// before the first frame and raises its projectile-created event; the
// battle keeps the projectile in its live list and ends an attack phase
// only once every such projectile has removed itself. So every path here
// ends in DestroyProjectile, except for a projectile stuck on its
// attacker, which the attacker removes (DestroyStuckProjectile).

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/Damage.h"
#include "battle/projectiles/ProjectileAsset.h"
#include "data/assets/AssetEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class Battle;
class Character;
class MovementGraph;
namespace engine {
class Transform;
}
namespace Qirv::Collision {
class Collider;
}

class Projectile : public engine::Component {
public:
    static void Describe(engine::Fields<Projectile>& f);

    /// The settings asset of this kind of projectile (null when unset).
    const ProjectileAsset* Data() const { return _data.Get(); }
    void SetData(ProjectileAsset* data) { _data = data; }

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    ::SkillRange GetSkillRange() const { return _skillRange; }
    void SetSkillRange(::SkillRange range) { _skillRange = range; }
    float DamageModifier() const { return _damageModifier; }
    void SetDamageModifier(float modifier) { _damageModifier = modifier; }
    ::PreferredTarget GetPreferredTarget() const { return _preferredTarget; }
    void SetPreferredTarget(::PreferredTarget target) { _preferredTarget = target; }
    glm::vec3 TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(glm::vec3 p) { _targetPosition = p; }
    int TargetId() const { return _targetId; }
    void SetTargetId(int uid) { _targetId = uid; }
    bool TargetLock() const { return _targetLock; }
    void SetTargetLock(bool locked) { _targetLock = locked; }
    ::Accuracy GetAccuracy() const { return _accuracy; }
    void SetAccuracy(::Accuracy accuracy) { _accuracy = accuracy; }
    ::Team GetTeam() const { return _team; }
    /// Also the carried damage's team; the graphic is mirrored to face the
    /// other side (scale x +1 for the enemy, -1 for the player).
    void SetTeam(::Team team);
    ::Team EnemyTeam() const;
    const ::Damage& GetDamage() const { return _damage; }
    ::Damage& GetDamage() { return _damage; }
    glm::vec3 StartPosition() const { return _startPosition; }
    /// Also moves the object there.
    void SetStartPosition(glm::vec3 p);
    /// The aim point of the unit aimed at, followed in flight when the
    /// settings ask for it.
    void SetTarget(engine::Transform* aim);
    const std::string& Owner() const { return _owner; }
    void SetOwner(std::string charId) { _owner = std::move(charId); }
    int OwnerId() const { return _ownerId; }
    void SetOwnerId(int uid) { _ownerId = uid; }
    CharClass OwnerClass() const { return _ownerClass; }
    void SetOwnerClass(CharClass c) { _ownerClass = c; }
    void SetSkillType(::SkillType type) { _damage._skillType = type; }
    void SetDamageValue(float value) { _damage._value = value; }

    const std::vector<int>& ExplodedTargetIds() const { return _explodedTargetIds; }
    bool Collided() const { return _collided; }
    MovementGraph* Graph() const;

    /// Tells the aimed unit's AI that a shot is coming.
    void NotifyBeAimed(int attackerId, Character* target);
    void OnCollidedBegin(Qirv::Collision::Collider* other);
    void OnMoveFinished();
    /// One explosion step: on the area, else on the unit, else the ground.
    void OnExplode_AOE(Character* target, glm::vec3 position);
    /// The area test, bounds included, z ignored.
    static bool IsInAOE(glm::vec2 position, glm::vec2 target, AOEType type, float radius, glm::vec2 radiusXY);
    void NotifyBeAttacked(int attackerId, int projectileId, Character* target);
    void NotifyBeImpacted(int attackerId, Character* target, bool willShake);
    /// The settings' extra impact effect at the point, when they name one.
    void CreateImpact_Effect(glm::vec3 position);
    /// Removes a projectile that rode on its attacker, after the impact delay.
    void DestroyStuckProjectile();
    engine::Routine DestroyDelay(float seconds);
    engine::Routine DestroyAtEndOfFrame();
    void PlayDestroySFX();

    // The explosion chain; subclasses replace single links of it.
    virtual void OnExplode(Character* target, glm::vec3 position);
    virtual engine::Routine OnExplode_Delay(engine::Ref<Character> target, glm::vec3 position);
    virtual engine::Routine OnExplode_Times(engine::Ref<Character> target, glm::vec3 position);
    virtual void OnExplode_OnArea(glm::vec3 position);
    virtual void OnExplode_OnTarget(Character* target);
    virtual void OnExplode_OnGround(glm::vec3 position);
    virtual engine::Routine OnExplode_Impact(glm::vec3 position);
    virtual engine::Routine OnExplode_Impact(engine::Ref<Character> target);
    virtual void DestroyProjectile();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    /// The units of the side this projectile affects, alive, in the
    /// battle's order.
    std::vector<Character*> LiveUnitsOfSide(::Team team) const;
    /// The side an area or a choice of units is taken from.
    ::Team AffectedSide() const;
    bool HitLimitReached() const;
    Battle* GetBattle() const;

    engine::Ref<ProjectileAsset> _data;
    int _id = 0;
    ::Team _team = ::Team::Player;
    ::PreferredTarget _preferredTarget = ::PreferredTarget::Ally;
    int _targetId = -1;
    std::string _owner;
    int _ownerId = -1;
    CharClass _ownerClass = CharClass::None;
    glm::vec3 _startPosition{0};
    glm::vec3 _targetPosition{0};
    ::SkillRange _skillRange = ::SkillRange::Melee;
    bool _targetLock = false;
    ::Accuracy _accuracy = ::Accuracy::None;
    std::vector<int> _explodedTargetIds;
    ::Damage _damage;
    engine::Ref<Battle> _battle;
    engine::Ref<engine::Transform> _graphic;
    float _damageModifier = 0;
    engine::Ref<MovementGraph> _graph;
    bool _collided = false;
    engine::Ref<engine::Transform> _target;
    engine::Ref<Qirv::Collision::Collider> _bounding;
};
