#pragma once
// Character: the component that makes a scene object a battle unit, one
// soldier of a troop group or a general. It holds the unit's identity in
// the battle (uid, character id, class, type, team, formation node), owns
// its state machine, fires its attacks by creating projectiles, turns its
// graphic to face left or right, shows the death and broken-shield
// visuals and carries what others put on it: projectiles stuck to it,
// buffs, damage over time and status affects.
//
// Others only request a state; the unit applies a changed request once a
// frame and plays the matching animation. It does not move itself (its
// Movement does), choose targets or skills (its AI does) or compute damage
// (the battle's damage rule changes its Health).
//
// The battle driver creates each unit from the template "Obj.<charId>" and
// sets it up: Node, SetGraphic, SetHPProgressBar, uid and group id, its
// listeners, then class, type, character id, team, Direction, level, power
// value and the health values. The unit's object is destroyed 0.1 s after
// its death begins, together with its hp bar and affects.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include <memory>

#include "battle/BattleEnums.h"
#include "battle/DamageOvertime.h"
#include "battle/Events.h"
#include "battle/unit/Health.h"
#include "data/army/CharEnums.h"
#include "data/assets/AssetEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AffectData;
class Affect;
class Battle;
class Buffstat;
class CharAnim;
class CharacterAI;
class CharacterGraphics;
class ColorAnimation;
class DamageOvertime;
class Health;
class Movement;
class Projectile;
class ProgressBar;
class Skill;
class SkillModel;
class Target;
namespace Formation {
class Node;
}
namespace Qirv::Sound {
class AudioAsset;
}
namespace engine {
class Transform;
class Object;
}  // namespace engine
// Movement::MoveType, named here without Movement's header.
enum class MovementMoveType;

class Character : public engine::Component {
public:
    Character();
    ~Character() override;

    static void Describe(engine::Fields<Character>& f);

    // Set-up by the battle driver.
    void SetGraphic(engine::Object* graphic);
    void SetHPProgressBar(engine::Object* bar);
    /// Sets the battle uid (the name is historical).
    void SetCharId(int uid);
    void SetGroupId(int groupId);
    void SetCharId(const std::string& charId);
    void SetCharClass(CharClass c);
    void SetCharType(CharType t);
    void SetIsBoss(bool boss);
    void SetTeam(Team team);
    void SetLevel(int level);
    void SetPowerValue(int power);
    void SetNode(std::shared_ptr<Formation::Node> node);
    void SetDirection(FaceDirection dir);
    void SetEndLineTarget(glm::vec3 p);

    // Listener operations: each adds one listener.
    void SetAttackBeginListener(Events::OnCharacterAttackBengin::Function l);
    void SetReadyReformListener(Events::OnCharacterReadyReform::Function l);
    void SetBeingDieListener(Events::OnBeingDie::Function l);
    void SetDeadListener(Events::OnCharacterDead::Function l);
    void SetBuffstatAddedListener(Events::OnCharacterBuffstatAdded::Function l);
    void SetPrepareAttackListener(Events::OnPrepareAttack::Function l);
    void SetProjectileCreatedListener(Events::OnProjectileCreated::Function l);
    // The same, with an owner whose destruction drops the listener.
    void SetBeingDieListener(const engine::Handle* owner, Events::OnBeingDie::Function l);
    void SetDeadListener(const engine::Handle* owner, Events::OnCharacterDead::Function l);
    void SetBuffstatAddedListener(const engine::Handle* owner, Events::OnCharacterBuffstatAdded::Function l);

    // State requests: they only write the requested state.
    void ChangeToState(HeroState state);
    void Idle();
    void Move();
    void MoveBack();
    void Cheer();
    /// Requests Attack with this skill; the role has no effect here.
    void Attack(const SkillModel& skillModel, AttackRole attackRole);
    /// Requests Die (final once requested), then tells the AI.
    void Die();
    /// Fires the skill at once, without a state change or animation.
    void Attack_WithoutAnim(int skillId);

    // Queries.
    HeroState State() const { return _state; }
    HeroState NextState() const { return _nextState; }
    FaceDirection Direction() const { return _dir; }
    /// The target of the attack in progress, or null.
    Target* GetTarget() const { return _target.get(); }
    int Id() const { return _id; }
    int GroupId() const { return _groupId; }
    const std::string& CharId() const { return _charId; }
    CharClass GetCharClass() const { return _charClass; }
    CharType GetCharType() const { return _charType; }
    bool IsBoss() const { return _isBoss; }
    Team GetTeam() const { return _team; }
    int Level() const { return _level; }
    int PowerValue() const { return _powerValue; }
    Formation::Node* Node() const { return _node.get(); }
    const std::shared_ptr<Formation::Node>& NodePtr() const { return _node; }
    glm::vec3 EndLineTarget() const { return _endLineTarget; }
    int UsingSkillId() const { return _usingSkillId; }

    CharAnim* GetCharAnim() const;
    ProgressBar* HpProgressBar() const;
    Movement* GetMovement() const;
    CharacterAI* GetCharacterAI() const;
    CharacterGraphics* Graphic() const;
    ColorAnimation* GetColorAnimation() const;
    Skill* GetSkill() const;
    Health* GetHealth() const { return _health.Get(); }

    bool IsAlive() const {
        Health* h = _health.Get();
        return h && h->Hp() > 0 && _state != HeroState::Die && _nextState != HeroState::Die;
    }
    bool IsGoingToDie() const;

    engine::Transform* Bottom() const;
    engine::Transform* Center() const;
    engine::Transform* Top() const;
    engine::Transform* Aim() const;
    glm::vec3 BottomPosition() const;
    glm::vec3 BasePosition() const { return BottomPosition(); }
    glm::vec3 CenterPosition() const;
    glm::vec3 TopPosition() const;
    glm::vec3 AimPosition() const;
    glm::vec3 GetRelativePosition(PositionAnchor anchor) const;
    /// A per-node variation of the graphic, from the cached random table.
    float GraphicVariant() const;

    const std::vector<std::shared_ptr<Buffstat>>& GetBuffstats() const { return _buffStats; }
    /// The first listed affect data of that type (an AffectData::AffectType), or null.
    template <class E>
    AffectData* GetAffectData(E affectType) const {
        return FindAffectData(int(affectType));
    }
    AffectData* FindAffectData(int affectType) const;
    /// The listed affects, oldest first (entries of affects already gone are skipped by the unit).
    const std::vector<engine::Ref<Affect>>& Affects() const { return _affectDatas; }
    const std::vector<engine::Ref<Projectile>>& StuckProjectiles() const { return _stuckProjectiles; }
    const std::vector<DamageOvertime>& DamageOTs() const { return _damageOTs; }

    // Notifications from the battle, the AIs and projectiles.
    void SetTarget(std::shared_ptr<Target> target) { _target = std::move(target); }
    void MeetEndLine();
    void CheckAttackedDamageOT();
    /// Keeps the damage over time (a unit carries at most one; a further one is dropped).
    void AddAttackedDamage(const DamageOvertime& dot);
    void AddBuffstat(std::shared_ptr<Buffstat> buff);
    void AddAffect(Affect* affect);
    void NotifyFinishTurn_For_AffectData(int turn);
    void AddStuckProjectile(Projectile* p);
    void DestroyAllStuckProjectile();
    void NotifyReady_ForReform();
    void BreakShield(bool isBroken);
    void ResetAllAnimTrigger();
    void AttackFire();
    void AttackBegin();

    // Handlers the unit installs on its own parts.
    void OnMoveFinished(MovementMoveType moveType);
    void OnShieldChanged(int charId, Team team, int oldShield, int shield);
    void OnHpChanged(int charId, Team team, int oldHp, int hp);
    void OnAnimIdle_Enter();
    void OnAttack_Fire();
    void OnAffect_Destroying(AffectData* data);

    /// Raised by a cavalry AI when its charge has brought the unit back.
    Events::OnCharacterReadyReform& ReadyReformEvent() { return _onReadyReform; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ApplyState();
    void BeginDeath();
    engine::Routine FinishDeath();
    void FaceTowardX(float x);
    engine::Object* ShowAtUnit(const std::string& objectName, bool dieSprite);

    engine::Ref<engine::Transform> _graphicAnchor;
    engine::Ref<engine::Transform> _hpProgressPosition;
    engine::Ref<engine::Transform> _aim;
    engine::Ref<engine::Transform> _bottom;
    engine::Ref<engine::Transform> _center;
    engine::Ref<engine::Transform> _top;
    bool _lockFaceDirection = false;
    engine::Ref<ProgressBar> _hpProgressBar;
    engine::Ref<CharAnim> _charAnim;
    engine::Ref<CharacterGraphics> _graphic;
    engine::Ref<ColorAnimation> _colorAnimation;
    engine::Ref<Qirv::Sound::AudioAsset> _dieSFX;
    engine::Ref<Battle> _battle;
    engine::Ref<Movement> _movement;
    engine::Ref<CharacterAI> _characterAI;
    engine::Ref<Skill> _skill;
    engine::Ref<Health> _health;
    std::string _charId;
    int _id = 0;
    int _groupId = 0;
    int _level = 0;
    int _powerValue = 0;
    CharClass _charClass = CharClass::None;
    CharType _charType = CharType::Troop;
    HeroState _state = HeroState::Idle;
    HeroState _nextState = HeroState::Idle;
    Team _team = Team::Player;
    std::shared_ptr<Formation::Node> _node;
    bool _isBoss = false;
    FaceDirection _dir = FaceDirection::Left;
    std::shared_ptr<Target> _target;
    int _usingSkillId = 0;
    AttackRole _usingSkillWithRole = AttackRole::None;
    glm::vec3 _endLineTarget{0};
    std::vector<engine::Ref<Projectile>> _stuckProjectiles;
    std::vector<std::shared_ptr<Buffstat>> _buffStats;
    std::vector<DamageOvertime> _damageOTs;
    std::vector<engine::Ref<Affect>> _affectDatas;
    Events::OnCharacterAttackBengin _onAttackBegin;
    Events::OnCharacterReadyReform _onReadyReform;
    Events::OnBeingDie _onBeingDie;
    Events::OnCharacterDead _onCharacterDead;
    Events::OnPrepareAttack _onPrepareAttack;
    Events::OnProjectileCreated _onProjectileCreated;
    Events::OnCharacterBuffstatAdded _onCharacterBuffstatAdded;
    bool _dying = false;
};
