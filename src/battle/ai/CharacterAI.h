#pragma once
// CharacterAI: the brain of one battle unit. On its class's turn it runs the
// unit at the opposing end line, picks and locks a target, attacks with the
// skill of its role when the target is in range, in front and the cool-down
// allows, keeps a unit behind the one it follows, and afterwards walks the
// unit back to its formation place. It only requests unit states, sets the
// unit's target, picks skills and steers the movement; it never deals damage.
//
// Every public AI_... operation forwards to one virtual OnAI_... hook, and
// the troop and hero AIs change behaviour by overriding hooks only.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/BattleEnums.h"
#include "data/assets/AssetEnums.h"
#include "engine/core/Component.h"

class Battle;
class BattleTimeManager;
class Character;
class GroupAI;
class Health;
class Movement;
class Projectile;
class Skill;
class SkillAsset;
class SkillModel;
class TargetLocked;
namespace Formation {
class NodeManager;
}

class CharacterAI : public engine::Component {
public:
    enum class AIAction { None = 0, Follow = 1, Attack = 2 };

    static constexpr float START_LINE_WIDTH_PERCENT = 1.0f;
    static constexpr float INC_LINE_WIDTH_PERCENT = 0.35f;
    static constexpr float DEFENSIVE_RANGE_EXTENDED = 1.2f;

    static void Describe(engine::Fields<CharacterAI>& f);

    // Entry points of the group AIs, the battle, the unit and projectiles.
    GroupAI* CreateGroupAI(Battle* battle, const std::string& charId, Team team);
    std::unique_ptr<GroupAI> AI_CreateGroup(const std::string& charId, Team team);
    void AI_Update();
    float AI_SpecialSkill(int attackingGroupId);
    void AI_BeginTurn(int turn, bool selfTurn);
    void AI_FinishTurn(int turn);
    Character* AI_FindOpponent_InFrontOf();
    bool AI_CanAttack();
    void AI_GetTargetChars(Team targetTeam, std::vector<engine::Ref<Character>>& targets);
    Character* AI_FindTarget(const std::vector<engine::Ref<Character>>& chars, float range, SkillModel* skillModel);
    void AI_LockTarget(Character* target, Accuracy accuracy);
    float AI_GetTarget_SqrRange(Character* target);
    bool AI_Enough_AttackRange(Character* target, float sqrTargetRange, float sqrAtkRange);
    bool AI_IsTarget_InFront(Character* target);
    void AI_AttackBegin(int uid);
    void AI_AnimIdle_Enter();
    void AI_Attacked(Projectile* projectile);
    void AI_NotifyBeAimed(int attackerId, Projectile* projectile);
    void AI_CancelTarget();
    void AI_FirstAttack_InTurn();
    void AI_Attack(SkillModel* skillModel, AttackRole attackRole);
    void AI_MeetEndLine();
    bool AI_MoveBackFormation();
    void AI_GoingToDie();
    void AI_Dead();
    void AI_LastHit(int killedUid);
    /// On the unit that was hit: may move the planned impact point (x, y); true when it did.
    bool AI_OverrideImpactedPosition(CharClass attackerClass, glm::vec2& position);

    void NotifyBeAttacked(int attackerId, int projectileId);
    void NotifyBeImpacted(int attackerId, bool willShake);
    void MoveAndAttack();
    void MoveToOpponentSide();
    // The opponent's end line straight ahead of the unit, stored as its end-line target;
    // false when the unit is already there.
    bool AimAtOpponentEndLine(glm::vec3& dest);
    /// Attack without a unit to follow and without moving.
    void Aggressive();
    SkillModel* GetSkillModel(AttackRole role);

    Character* GetCharacter() const;
    Skill* GetSkill() const;
    Movement* GetMovement() const;
    GroupAI* GetGroupAI() const;
    int GroupId() const { return _groupId; }
    Team GetTeam() const { return _team; }
    const std::string& CharId() const { return _charId; }
    CharacterAI* TargetFollowing() const { return _targetFollowing.Get(); }
    void SetTargetFollowing(CharacterAI* ai) { _targetFollowing = ai; }
    CharacterAI* TargetFollower() const { return _targetFollower.Get(); }
    void SetTargetFollower(CharacterAI* ai) { _targetFollower = ai; }
    AIAction Action() const { return _action; }
    void SetAction(AIAction action) { _action = action; }
    AttackRole Role() const { return _attackRole; }
    void SetRole(AttackRole role) { _attackRole = role; }
    /// The locked target, or null.
    TargetLocked* Locked() const { return _targetLocked.get(); }
    Character* TargetInFront() const;
    const std::vector<int>& AttackedCharIds() const { return _attackedCharIds; }
    int LastAttackedByCharId() const { return _lastAttackedByCharId; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnAIAwake() {}
    virtual void OnAIStart() {}
    virtual void OnAILateStart() {}
    virtual void OnAIDestroy() {}
    virtual std::unique_ptr<GroupAI> OnAI_CreateGroup(const std::string& charId, Team team);
    virtual void OnAI_Update();
    virtual float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn);
    virtual void OnAI_BeginTurn(int turn, bool selfTurn);
    virtual void OnAI_FinishTurn(int turn);
    virtual bool OnAI_CanAttack();
    virtual void OnAI_GetTargetChars(Team targetTeam, std::vector<engine::Ref<Character>>& targets);
    virtual Character* OnAI_FindOpponent_InFrontOf();
    virtual Character* OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                                       SkillModel* skillModel);
    virtual void OnAI_LockTarget(Character* target, Accuracy accuracy);
    virtual float OnAI_GetTarget_SqrRange(Character* target);
    virtual bool OnAI_Enough_AttackRange(Character* target, float sqrTargetRange, float sqrAtkRange);
    virtual bool OnAI_IsTarget_InFront(Character* target);
    virtual void OnAI_AttackBegin(int uid);
    virtual void OnAI_AnimIdle_Enter();
    virtual void OnAI_Attacked(Projectile* projectile);
    virtual void OnAI_NotifyBeAimed(int attackerId, Projectile* projectile);
    virtual void OnAI_CancelTarget();
    virtual void OnAI_FirstAttack_InTurn();
    virtual void OnAI_Attack(SkillModel* skillModel, Character* target);
    virtual void OnAI_MeetEndLine();
    virtual bool OnAI_MoveBackFormation();
    virtual void OnAI_GoingToDie();
    virtual void OnAI_Dead();
    virtual void OnAI_LastHit(int killedUid);
    virtual bool OnAI_OverrideImpactedPosition(CharClass attackerClass, glm::vec2& position);

    void ProcAttack();
    void ProcFollow();
    /// Lists the opponents the unit may aim at into _targetChars and notes whether there are any.
    void RefreshTargetChars();
    /// What a walk over the opponents keeps: all it lists, only the living
    /// among them (as AI_FindTarget would keep), or nothing, stopping at the first.
    enum class TargetWalk { List, Living, Any };
    /// The base listing of OnAI_GetTargetChars: the units of `targetTeam`
    /// that are not dead or dying, and of the other team only those ahead of
    /// the unit. Appends what `walk` keeps to `out`; true when it lists any.
    bool WalkTargetChars(Team targetTeam, TargetWalk walk, std::vector<engine::Ref<Character>>* out);
    /// The unit is dying: its state or its requested state is Die.
    bool IsDying() const;
    /// Alive: hp above 0 and not dying.
    static bool IsAlive(const Character* unit);

    engine::Ref<Battle> _battle;
    engine::Ref<BattleTimeManager> _battleTime;
    Formation::NodeManager* _nodeManager = nullptr;
    engine::Ref<Character> _character;
    engine::Ref<Movement> _movement;
    engine::Ref<Health> _health;
    engine::Ref<Skill> _skill;
    engine::Ref<GroupAI> _groupAI;
    Team _team = Team::Player;
    std::string _charId;
    int _groupId = -1;
    engine::Ref<CharacterAI> _targetFollowing;
    engine::Ref<CharacterAI> _targetFollower;
    AIAction _action = AIAction::None;
    AttackRole _attackRole = AttackRole::None;
    std::vector<int> _attackedCharIds;
    // The opponents as listed for a search right after.
    std::vector<engine::Ref<Character>> _targetChars;
    // Whether the last look at the opponents found any: the follow step
    // sets off on its own when its leader is gone and there were some.
    bool _anyTargetChar = false;
    // The living opponents a search goes through, kept from one search to
    // the next to spare an allocation, and, when the walk over the opponents
    // listed them, the least squared distance along x from the unit to any
    // of them (0 when not known). Any part of the list is at least that far,
    // so a search of shorter reach may know at once that it finds nobody.
    std::vector<engine::Ref<Character>> _aliveTargets;
    float _aliveTargetsNearestSqrDx = 0;
    Team _targetTeam = Team::Enemy;
    float _lineWidth = 1;
    // The widths the target search tries, kept to spare an allocation a search.
    std::vector<float> _lineWidths;
    std::shared_ptr<TargetLocked> _targetLocked;
    engine::Ref<Character> _targetInFront;
    int _lastAttackedByCharId = 0;

private:
    engine::Routine SubscribeAtEndOfFrame();
};

/// The unit's hit points; 0 without a unit or health.
int HpOf(const Character* unit);

/// The id a unit's skill made from that asset carries; "" for none.
std::string SkillAssetId(const SkillAsset* asset);

inline void DescribeEnum(engine::EnumFields<CharacterAI::AIAction>& e) {
    e("None", CharacterAI::AIAction::None)("Follow", CharacterAI::AIAction::Follow)("Attack",
                                                                                    CharacterAI::AIAction::Attack);
}
