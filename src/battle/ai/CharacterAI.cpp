/*
 * Decides what one unit does in battle. The AI_ methods are the entry points, and they forward to
 * OnAI_ hooks whose base versions here give the default behaviour. AI_BeginTurn finds the opponent
 * in front and may start the advance; AI_Update then runs ProcAttack or ProcFollow according to
 * _action, and ProcAttack locks a target, walks or strikes through AI_Attack. _action, _attackRole
 * and _targetLocked carry the decision from frame to frame. Awake caches the sibling components
 * that Start reads, so it must run first.
 */
#include "battle/ai/CharacterAI.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "battle/BattleConfigs.h"
#include "battle/BattleTimeManager.h"
#include "battle/BattleUID.h"
#include "battle/ai/AIManager.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Battle.h"
#include "battle/formation/NodeManager.h"
#include "battle/graphics/CharAnim.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Target.h"
#include "battle/unit/Character.h"
#include "battle/unit/CharacterGraphics.h"
#include "battle/unit/Health.h"
#include "battle/unit/Movement.h"
#include "battle/unit/Skill.h"
#include "data/master/ValueAssets.h"
#include "data/models/SkillModel.h"
#include "data/rules/TweenReplay.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

std::string SkillAssetId(const SkillAsset* asset) { return asset ? DataAssetName(*asset) : std::string(); }

void CharacterAI::Describe(engine::Fields<CharacterAI>& f) {
    f.Base<engine::Component>();
    f.Name("CharacterAI");
}

// ---- life cycle ----

void CharacterAI::Awake() {
    // Any of these may be missing on the object, which is why the methods below test them before
    // use.
    _character = GetComponent<Character>();
    _movement = GetComponent<Movement>();
    _health = GetComponent<Health>();
    _skill = GetComponent<Skill>();
    _attackedCharIds.reserve(8);
    _targetChars.reserve(64);
    OnAIAwake();
}

void CharacterAI::Start() {
    _battle = Battle::Instance();
    _battleTime = BattleTimeManager::Instance();
    // The battle's own node manager takes precedence; the shared instance is used only when there
    // is no battle.
    _nodeManager = _battle ? &_battle->NodeManager() : &Formation::NodeManager::Instance();
    if (Character* unit = _character.Get()) {
        _team = unit->GetTeam();
        _charId = unit->CharId();
        _groupId = unit->GroupId();
        _lineWidth = BattleUtils::GetLineWidth(unit->GetCharClass());
    }
    _targetTeam = _team == Team::Player ? Team::Enemy : Team::Player;
    // Team, ids, line width and target team are set before this hook, so a subclass can use them
    // in OnAIStart.
    OnAIStart();
    StartRoutine(SubscribeAtEndOfFrame());
}

engine::Routine CharacterAI::SubscribeAtEndOfFrame() {
    // Waits out the frame before the listeners are attached, so a CharAnim set up later in this
    // frame is still found. An attack begun before that point does not reach AI_AttackBegin.
    co_await engine::EndOfFrame();
    if (Character* unit = _character.Get()) {
        unit->SetAttackBeginListener([self = engine::Ref<CharacterAI>(this)](int uid) {
            if (self) self->AI_AttackBegin(uid);
        });
        if (CharAnim* anim = unit->GetCharAnim()) anim->SetAnimIdleEnterListener(this, [this] { AI_AnimIdle_Enter(); });
    }
}

void CharacterAI::OnDestroy() {
    // CreateGroupAI gave the group a pointer to this object, so it has to be withdrawn before the
    // object goes away.
    if (GroupAI* group = _groupAI.Get()) group->UnregisterAI(this);
    OnAIDestroy();
}

// ---- accessors ----

Character* CharacterAI::GetCharacter() const { return _character.Get(); }
Skill* CharacterAI::GetSkill() const { return _skill.Get(); }
Movement* CharacterAI::GetMovement() const { return _movement.Get(); }
GroupAI* CharacterAI::GetGroupAI() const { return _groupAI.Get(); }
Character* CharacterAI::TargetInFront() const { return _targetInFront.Get(); }

bool CharacterAI::IsDying() const {
    Character* unit = _character.Get();
    // NextState is tested too, so a unit counts as dying from the moment its death is pending,
    // before the state itself changes. A missing character also counts as dying, which stops
    // AI_Update.
    return !unit || unit->State() == HeroState::Die || unit->NextState() == HeroState::Die;
}

int HpOf(const Character* unit) {
    const Health* health = unit ? unit->GetHealth() : nullptr;
    // No unit or no Health counts as 0 hit points, so WalkTargetChars does not take such a unit
    // for a living one.
    return health ? health->Hp() : 0;
}

bool CharacterAI::IsAlive(const Character* unit) { return unit && unit->IsAlive(); }

// ---- entry points ----

GroupAI* CharacterAI::CreateGroupAI(Battle* battle, const std::string& charId, Team team) {
    AIManager* manager = AIManager::Instance();
    if (!manager) return nullptr;
    // Units with the same id and team share one group. Of three such units the first makes it and
    // the other two join, so the first unit's OnAI_CreateGroup decides the group's class.
    GroupAI* group = manager->GetGroupAI(charId, team);
    if (!group) {
        std::unique_ptr<GroupAI> made = OnAI_CreateGroup(charId, team);
        made->SetBattle(battle);
        made->SetManager(manager);
        // The raw pointer is taken before the move, since made is empty once the manager owns the
        // group.
        group = made.get();
        manager->AddGroupAI(battle, std::move(made));
    }
    group->RegisterAI(this);
    _groupAI = group;
    return group;
}

std::unique_ptr<GroupAI> CharacterAI::AI_CreateGroup(const std::string& charId, Team team) {
    // Hands the caller a new group that it owns. Unlike CreateGroupAI, this neither adds it to the
    // manager nor registers this unit with it.
    return OnAI_CreateGroup(charId, team);
}

void CharacterAI::AI_Update() {
    if (IsDying()) return;
    OnAI_Update();
}

float CharacterAI::AI_SpecialSkill(int attackingGroupId) {
    // Self turn is worked out here: it means that the attacking group is this unit's own group.
    return OnAI_SpecialSkill(attackingGroupId, attackingGroupId == _groupId);
}

void CharacterAI::AI_BeginTurn(int turn, bool selfTurn) {
    _attackedCharIds.clear();
    // The opponent in front is picked once per turn, ahead of the hook, and kept. ProcAttack and
    // OnAI_FindTarget read this stored choice on later frames.
    _targetInFront = OnAI_FindOpponent_InFrontOf();
    OnAI_BeginTurn(turn, selfTurn);
}

void CharacterAI::AI_FinishTurn(int turn) {
    if (Character* unit = _character.Get()) unit->NotifyFinishTurn_For_AffectData(turn);
    OnAI_FinishTurn(turn);
}

Character* CharacterAI::AI_FindOpponent_InFrontOf() { return OnAI_FindOpponent_InFrontOf(); }
bool CharacterAI::AI_CanAttack() { return OnAI_CanAttack(); }
void CharacterAI::AI_GetTargetChars(Team targetTeam, std::vector<engine::Ref<Character>>& targets) {
    OnAI_GetTargetChars(targetTeam, targets);
}

Character* CharacterAI::AI_FindTarget(const std::vector<engine::Ref<Character>>& chars, float range,
                                      SkillModel* skillModel) {
    // The hooks may thin the list out: they get a copy of the living, kept
    // from one search to the next to spare an allocation.
    _aliveTargets.clear();
    _aliveTargetsNearestSqrDx = 0;  // not known for a list from outside
    for (const auto& c : chars)
        if (IsAlive(c.Get())) _aliveTargets.push_back(c);
    return OnAI_FindTarget(_aliveTargets, range, skillModel);
}

void CharacterAI::AI_LockTarget(Character* target, Accuracy accuracy) { OnAI_LockTarget(target, accuracy); }
float CharacterAI::AI_GetTarget_SqrRange(Character* target) { return OnAI_GetTarget_SqrRange(target); }
bool CharacterAI::AI_Enough_AttackRange(Character* target, float sqrTargetRange, float sqrAtkRange) {
    return OnAI_Enough_AttackRange(target, sqrTargetRange, sqrAtkRange);
}
bool CharacterAI::AI_IsTarget_InFront(Character* target) { return OnAI_IsTarget_InFront(target); }
void CharacterAI::AI_AttackBegin(int uid) { OnAI_AttackBegin(uid); }
void CharacterAI::AI_AnimIdle_Enter() { OnAI_AnimIdle_Enter(); }
void CharacterAI::AI_Attacked(Projectile* projectile) { OnAI_Attacked(projectile); }
void CharacterAI::AI_NotifyBeAimed(int attackerId, Projectile* projectile) {
    OnAI_NotifyBeAimed(attackerId, projectile);
}
void CharacterAI::AI_CancelTarget() { OnAI_CancelTarget(); }
void CharacterAI::AI_FirstAttack_InTurn() { OnAI_FirstAttack_InTurn(); }
void CharacterAI::AI_MeetEndLine() { OnAI_MeetEndLine(); }
bool CharacterAI::AI_MoveBackFormation() { return OnAI_MoveBackFormation(); }
void CharacterAI::AI_GoingToDie() { OnAI_GoingToDie(); }
void CharacterAI::AI_Dead() { OnAI_Dead(); }
void CharacterAI::AI_LastHit(int killedUid) { OnAI_LastHit(killedUid); }
bool CharacterAI::AI_OverrideImpactedPosition(CharClass attackerClass, glm::vec2& position) {
    return OnAI_OverrideImpactedPosition(attackerClass, position);
}

void CharacterAI::AI_Attack(SkillModel* skillModel, AttackRole /*attackRole*/) {
    TargetLocked* lock = _targetLocked.get();
    // A strike needs a lock with a target and a non-zero id; otherwise the call does nothing and
    // the skill order does not advance.
    if (!lock || !lock->HasTarget() || lock->Id() == 0) return;
    Character* unit = _character.Get();
    if (!unit || !skillModel) return;
    Character* lockedUnit = lock->GetTarget();
    auto target = std::make_shared<Target>(lockedUnit);
    // Accuracy::None means that the lock has no say, so the new Target keeps its own value.
    if (lock->GetAccuracy() != Accuracy::None) target->SetAccuracy(lock->GetAccuracy());
    unit->SetTarget(target);
    // Uses the _attackRole member, not the argument. The target is set just before, because Attack
    // is not given one.
    unit->Attack(*skillModel, _attackRole);
    if (Skill* skill = _skill.Get()) {
        // Offensive and defensive skills advance separately, so a defensive strike does not change
        // which offensive skill comes next.
        if (_attackRole == AttackRole::Defensive)
            skill->MoveNextDefensive();
        else
            skill->MoveNextOffensive();
    }
    _attackedCharIds.push_back(target->Id());
    OnAI_Attack(skillModel, lockedUnit);
    // The lock is spent by the strike, and a later ProcAttack has to find a target again. It is
    // released last so that the OnAI_Attack hook can still read it.
    _targetLocked.reset();
}

void CharacterAI::NotifyBeAttacked(int attackerId, int /*projectileId*/) {
    if (BattleUID::IsAdvisorId(attackerId)) return;
    if (!IsAlive(_character.Get())) return;
    Battle* battle = _battle.Get();
    if (!battle || battle->GetBattlePhase() != BattlePhase::Attack) return;
    // Only a unit without a role turns to defence; one that is already attacking or defending
    // keeps its role. If units 12 and 15 hit it in that order, 12 stays the recorded attacker.
    // OnAI_MoveBackFormation clears the role and so allows a new reaction.
    if (_attackRole != AttackRole::None) return;
    _action = AIAction::Attack;
    _attackRole = AttackRole::Defensive;
    _lastAttackedByCharId = attackerId;
}

void CharacterAI::NotifyBeImpacted(int /*attackerId*/, bool willShake) {
    Character* unit = _character.Get();
    // A running unit is not shaken, so the tween does not play on top of its movement.
    if (!willShake || !unit || unit->State() == HeroState::Run) return;
    if (auto* graphic = unit->Graphic()) GameUtils::PlayTween(graphic->GetObject(), "DamgeShake");
}

SkillModel* CharacterAI::GetSkillModel(AttackRole role) {
    Skill* skill = _skill.Get();
    if (!skill) return nullptr;
    switch (role) {
        case AttackRole::Aggressive:
            return skill->OffensiveSkill();
        case AttackRole::Defensive:
            return skill->DefensiveSkill();
        default:
            // A unit with no role has no skill, and callers must expect null.
            return nullptr;
    }
}

void CharacterAI::Aggressive() {
    // Gives up following and makes the unit attack, but starts no movement itself; ProcAttack
    // takes over on the next AI_Update.
    _targetFollowing = nullptr;
    _action = AIAction::Attack;
    _attackRole = AttackRole::Aggressive;
}

// ---- movement ----

bool CharacterAI::AimAtOpponentEndLine(glm::vec3& dest) {
    Character* unit = _character.Get();
    Battle* battle = _battle.Get();
    if (!unit || !battle) return false;
    glm::vec3 pos = unit->GetTransform()->Position();
    // Only x changes, so the unit runs straight along its own lane to the far end line.
    dest = {_team == Team::Player ? battle->EndLineEnemyX() : battle->EndLinePlayerX(), pos.y, pos.z};
    glm::vec3 d = dest - pos;
    // The limit is on the squared distance, so it means about 0.03 units. False tells the callers
    // that there is nowhere left to run.
    if (glm::dot(d, d) <= 0.001f) return false;  // already there
    unit->SetEndLineTarget(dest);
    return true;
}

void CharacterAI::MoveAndAttack() {
    if (IsDying()) return;
    Character* unit = _character.Get();
    Movement* movement = _movement.Get();
    glm::vec3 dest;
    // The aim test comes last because it also sets the unit's end line target; it must not run
    // when there is no Movement to carry the unit there.
    if (!unit || !movement || !AimAtOpponentEndLine(dest)) return;
    // ProcAttack may call this frame after frame. A unit already heading into Run is not started
    // again, so its animation is not reset every time.
    if (unit->NextState() != HeroState::Run) {
        unit->ResetAllAnimTrigger();
        unit->Move();
    }
    _targetFollowing = nullptr;
    _action = AIAction::Attack;
    _attackRole = AttackRole::Aggressive;
    movement->SetBoost(0);
    movement->SetMoveType(Movement::MoveType::ToEndLine);
    movement->SetTarget(dest);
}

void CharacterAI::MoveToOpponentSide() {
    Character* unit = _character.Get();
    Movement* movement = _movement.Get();
    glm::vec3 dest;
    if (!unit || !movement || !AimAtOpponentEndLine(dest)) return;
    // Unlike MoveAndAttack this restarts the run without a test and leaves _action, _attackRole
    // and the followed unit alone. A unit can thus ride out first and be told to attack later.
    unit->ResetAllAnimTrigger();
    unit->Move();
    movement->SetBoost(0);
    movement->SetMoveType(Movement::MoveType::ToEndLine);
    movement->SetTarget(dest);
}

// ---- per-frame steps ----

void CharacterAI::ProcAttack() {
    Character* unit = _character.Get();
    Skill* skill = _skill.Get();
    Battle* battle = _battle.Get();
    if (!unit || !battle) return;
    Character* target = nullptr;
    // A lock on a dead target is ignored here, which leads to a fresh search below.
    if (_targetLocked && _targetLocked->Alive()) target = _targetLocked->GetTarget();
    // The opponents are listed only to search them, and the search takes
    // the living among them: with no target locked the walk keeps those
    // alone, with one it only tells whether there are any (for the follow
    // step). Nothing below changes a unit before the search.
    _aliveTargets.clear();
    _aliveTargetsNearestSqrDx = 0;
    _anyTargetChar = WalkTargetChars(_targetTeam, target ? TargetWalk::Any : TargetWalk::Living, &_aliveTargets);
    if (_attackRole == AttackRole::None) return;
    SkillModel* skillModel = GetSkillModel(_attackRole);
    // Without a skill the melee range serves the search alone; the test further down stops the
    // unit before it can strike.
    float range = BattleUtils::GetSkillRange(skillModel ? skillModel->_skillRange : SkillRange::Melee);
    HeroState state = unit->State();
    bool hasHp = _health && _health->Hp() > 0;
    bool expired = battle->TurnTimeExpire();
    bool canAttack = OnAI_CanAttack();
    if (!target) target = OnAI_FindTarget(_aliveTargets, range, skillModel);
    // The lock is taken before the gate below, so a unit that is busy, or may not attack yet,
    // still holds a target for later frames.
    if (target) OnAI_LockTarget(target, Accuracy::None);
    if (!skillModel || (state != HeroState::Idle && state != HeroState::Run) || !hasHp || expired || !canAttack) return;
    if (target) {
        // Both sides are squared to avoid a root: a skill range of 3 is compared as 9. The two
        // hooks can be overridden separately, for the distance and for the limit.
        bool inRange = OnAI_Enough_AttackRange(target, OnAI_GetTarget_SqrRange(target), range * range);
        bool inFront = OnAI_IsTarget_InFront(target);
        bool ready = skill && skill->CanUse(*skillModel);
        if (inRange && inFront && ready) {
            // UseSkill comes before AI_Attack, which starts the strike and then moves on to the
            // next skill.
            skill->UseSkill(*skillModel);
            AI_Attack(skillModel, _attackRole);
        } else if (inRange && inFront) {
            // The target can be hit but the skill is not ready, so the unit stops and waits in
            // place instead of running past.
            if (unit->State() != HeroState::Idle && unit->NextState() != HeroState::Idle) unit->Idle();
        } else {
            // Out of range or behind: an attacker keeps advancing, while a defender holds its
            // ground.
            if (_attackRole == AttackRole::Aggressive) MoveAndAttack();
            // Once the unit has passed its target, the lock is dropped so that the next frame
            // looks for somebody ahead.
            if (!inFront && _targetLocked && _targetLocked->GetTarget() == target) _targetLocked.reset();
        }
    } else if (_attackRole == AttackRole::Aggressive && state != HeroState::Run && _targetInFront) {
        MoveAndAttack();
    }
}

void CharacterAI::ProcFollow() {
    CharacterAI* followed = _targetFollowing.Get();
    Character* unit = _character.Get();
    Movement* movement = _movement.Get();
    if (!unit || !movement) return;
    if (!followed || !followed->GetCharacter()) {
        // The followed unit is gone. MoveAndAttack switches _action to Attack, so this branch is
        // left after one call; with no opponents known the unit stays where it is.
        if (_anyTargetChar) MoveAndAttack();
        return;
    }
    bool running = unit->State() == HeroState::Run || unit->NextState() == HeroState::Run;
    bool following = movement->FollowTarget() != nullptr;
    // Movement already does the work, and calling Move again would only restart the run.
    if (running && following) return;
    glm::vec3 d = followed->GetCharacter()->GetTransform()->Position() - unit->GetTransform()->Position();
    // The margin of 0.1, on squared distance, keeps a unit that rests right at the follow limit
    // from setting off again at once.
    if (glm::dot(d, d) > Movement::MinSqrDistanceToFollow() + 0.1f) {
        movement->SetFollowTarget(followed->GetCharacter()->GetTransform());
        unit->Move();
    }
}

// ---- base hooks ----

std::unique_ptr<GroupAI> CharacterAI::OnAI_CreateGroup(const std::string& charId, Team team) {
    return std::make_unique<GroupAI>(charId, team);
}

void CharacterAI::OnAI_Update() {
    // _action alone picks the step, so a unit with None, as after returning to formation, does
    // nothing until a turn or a hit gives it an action.
    switch (_action) {
        case AIAction::Attack:
            ProcAttack();
            break;
        case AIAction::Follow:
            ProcFollow();
            break;
        case AIAction::None:
            break;
    }
}

float CharacterAI::OnAI_SpecialSkill(int, bool) { return 0; }

void CharacterAI::OnAI_BeginTurn(int, bool selfTurn) {
    // On the other side's turn the unit stays put; it joins in only when NotifyBeAttacked gives it
    // the defensive role.
    if (selfTurn) MoveAndAttack();
}

void CharacterAI::OnAI_FinishTurn(int) {}
bool CharacterAI::OnAI_CanAttack() { return true; }

void CharacterAI::OnAI_GetTargetChars(Team targetTeam, std::vector<engine::Ref<Character>>& targets) {
    // WalkTargetChars only appends, so the list is emptied here first; otherwise targets would
    // pile up from call to call.
    targets.clear();
    WalkTargetChars(targetTeam, TargetWalk::List, &targets);
}

void CharacterAI::RefreshTargetChars() {
    // Goes through the hook, so a subclass that chooses its own targets also decides whether there
    // are any.
    OnAI_GetTargetChars(_targetTeam, _targetChars);
    _anyTargetChar = !_targetChars.empty();
}

bool CharacterAI::WalkTargetChars(Team targetTeam, TargetWalk walk, std::vector<engine::Ref<Character>>* out) {
    Battle* battle = _battle.Get();
    if (!battle) return false;
    // Opponents count only ahead of the unit (the base in-front test, with
    // the unit's own place read once for the whole list).
    bool aheadOnly = targetTeam != _team;
    Character* unit = _character.Get();
    // Without the unit there is no place to measure from, so no opponent can be said to be ahead.
    if (aheadOnly && !unit) return false;
    float x = unit ? unit->GetTransform()->Position().x : 0;
    const bool player = _team == Team::Player;
    bool any = false;
    float nearestSqrDx = std::numeric_limits<float>::max();
    // The registry's own list: this walk changes no unit, so it needs no snapshot.
    for (const auto& ref : battle->BattleObjs().LiveChars(targetTeam)) {
        Character* c = ref.Get();
        if (!c || c->State() == HeroState::Die) continue;
        float dx = 0;
        if (aheadOnly) {
            float tx = c->GetObject()->GetTransform()->Position().x;
            // The test is strict. For a player unit at x 2, an opponent at x 5 is ahead with dx 3,
            // while those at x 2 or x 1 are skipped.
            if (!(player ? tx > x : tx < x)) continue;
            dx = tx - x;
        }
        int hp = HpOf(c);
        HeroState next = c->NextState();
        // A unit with 0 hp and a pending death is skipped in every walk. One with 5 hp and a
        // pending death still makes the result true and enters the List walk, but not the Living
        // one. The same holds for a unit with 0 hp whose next state is not Die.
        if (next == HeroState::Die && hp <= 0) continue;
        any = true;
        // One hit answers the question, and in this mode out is left untouched.
        if (walk == TargetWalk::Any) break;
        // Living: what IsAlive passes (the state is not Die, checked above).
        if (walk == TargetWalk::List) {
            out->push_back(ref);
        } else if (hp > 0 && next != HeroState::Die) {
            out->push_back(ref);
            nearestSqrDx = std::min(nearestSqrDx, dx * dx);
        }
    }
    // Known only along the opponents' side, where the walk reads places.
    if (walk == TargetWalk::Living && aheadOnly && out == &_aliveTargets) _aliveTargetsNearestSqrDx = nearestSqrDx;
    return any;
}

Character* CharacterAI::OnAI_FindOpponent_InFrontOf() {
    Character* unit = _character.Get();
    Battle* battle = _battle.Get();
    // The search goes by formation column and not by position, so a unit without a node has no
    // opponent in front.
    if (!unit || !battle || !_nodeManager || !unit->Node()) return nullptr;
    Formation::Node* node = _nodeManager->GetNode_At_FirstGroupFirstRow(_targetTeam, unit->Node()->Col(), 1);
    return node ? battle->GetChar(node->CharId()) : nullptr;
}

Character* CharacterAI::OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range, SkillModel*) {
    Battle* battle = _battle.Get();
    Character* unit = _character.Get();
    if (!unit) return nullptr;
    // A defender answers its attacker first, provided that it is alive, in front and within reach.
    // Otherwise the search falls through to the line test below.
    if (_attackRole == AttackRole::Defensive && battle) {
        Character* attacker = battle->GetChar(_lastAttackedByCharId);
        if (IsAlive(attacker) && OnAI_Enough_AttackRange(attacker, OnAI_GetTarget_SqrRange(attacker), range * range) &&
            OnAI_IsTarget_InFront(attacker))
            return attacker;
    }
    if (_attackRole == AttackRole::Aggressive) {
        Character* front = _targetInFront.Get();
        // Returned without a range test: an attacker may lock its opponent from afar, and
        // ProcAttack walks it closer until the range fits.
        if (IsAlive(front) && OnAI_IsTarget_InFront(front)) return front;
    }
    // The line starts a unit's height wide and widens by 0.35 of one up to
    // the class's line width; the first width that holds someone wins.
    _lineWidths.clear();
    float w = BattleConfigs::UnitY * START_LINE_WIDTH_PERCENT;
    // The body runs before the test, so there is at least one width even when _lineWidth is below
    // the start. With a start of 1, a step of 0.35 and a _lineWidth of 2, the widths are 1, 1.35
    // and 1.7.
    do {
        _lineWidths.push_back(w);
        w += BattleConfigs::UnitY * INC_LINE_WIDTH_PERCENT;
    } while (w <= _lineWidth);
    return BattleUtils::FindNearestTargetInLine_Widening(*unit, targetChars, _lineWidths.data(), _lineWidths.size(),
                                                         range, true);
}

void CharacterAI::OnAI_LockTarget(Character* target, Accuracy accuracy) {
    // Replaces any earlier lock with a new object, so the previous accuracy does not carry over.
    _targetLocked = std::make_shared<TargetLocked>(target, accuracy);
}

float CharacterAI::OnAI_GetTarget_SqrRange(Character* target) {
    Character* unit = _character.Get();
    if (!unit || !target) return 0;
    float dx = target->GetTransform()->Position().x - unit->GetTransform()->Position().x;
    // Only x counts. A target 3 ahead and 4 to the side gives 9, not 25, because the sideways
    // offset is left to the line widths in OnAI_FindTarget.
    return dx * dx;
}

bool CharacterAI::OnAI_Enough_AttackRange(Character*, float sqrTargetRange, float sqrAtkRange) {
    switch (_attackRole) {
        case AttackRole::Aggressive:
            return sqrTargetRange <= sqrAtkRange;
        case AttackRole::Defensive:
            // The factor is applied to the squared range, so the reach itself grows by its square
            // root: a factor of 4 would double it.
            return sqrTargetRange <= sqrAtkRange * DEFENSIVE_RANGE_EXTENDED;
        default:
            return false;
    }
}

bool CharacterAI::OnAI_IsTarget_InFront(Character* target) {
    Character* unit = _character.Get();
    if (!unit || !target) return false;
    float tx = target->GetTransform()->Position().x;
    float x = unit->GetTransform()->Position().x;
    // Equal x is not in front for either team, which matches the test in WalkTargetChars.
    return _team == Team::Player ? tx > x : tx < x;
}

void CharacterAI::OnAI_AttackBegin(int) {}
void CharacterAI::OnAI_AnimIdle_Enter() {}
void CharacterAI::OnAI_Attacked(Projectile*) {}
void CharacterAI::OnAI_NotifyBeAimed(int, Projectile*) {}
// Action and role stay as they are, so an attacking unit searches again on its next update.
void CharacterAI::OnAI_CancelTarget() { _targetLocked.reset(); }
void CharacterAI::OnAI_FirstAttack_InTurn() {}
void CharacterAI::OnAI_Attack(SkillModel*, Character*) {}

void CharacterAI::OnAI_MeetEndLine() {
    // Stops the run but keeps action and role, so the unit can still attack from the end line.
    if (Character* unit = _character.Get()) unit->Idle();
}

bool CharacterAI::OnAI_MoveBackFormation() {
    Character* unit = _character.Get();
    Movement* movement = _movement.Get();
    if (!unit || !movement) return false;
    // The follow target is cleared before the home target is set, so that the unit heads for its
    // node and no longer for the unit it followed.
    movement->SetFollowTarget(nullptr);
    _action = AIAction::None;
    _attackRole = AttackRole::None;
    // A unit without a node takes its present place as home, which makes the distance 0 and leads
    // to the standing branch below.
    glm::vec3 home = unit->Node() ? unit->Node()->Position4() : unit->GetTransform()->Position();
    glm::vec3 pos = unit->GetTransform()->Position();
    float dx = home.x - pos.x, dy = home.y - pos.y;
    // The limit is squared and stands for 0.05 units on x and y; z is not compared. True means
    // that the unit is walking home, false that it is already there.
    if (dx * dx + dy * dy > 0.0025f) {
        movement->SetTarget(home);
        movement->SetMoveType(Movement::MoveType::ToHome);
        unit->MoveBack();
        return true;
    }
    // A unit that need not walk is turned towards the opponents, in the same direction that
    // OnAI_IsTarget_InFront treats as ahead.
    unit->SetDirection(_team == Team::Player ? FaceDirection::Right : FaceDirection::Left);
    unit->Idle();
    return false;
}

void CharacterAI::OnAI_GoingToDie() {}
void CharacterAI::OnAI_Dead() {}
void CharacterAI::OnAI_LastHit(int) {}
// False means that position was not changed; FireDragonAI and TurtleAI override this to spread
// hits over their bodies.
bool CharacterAI::OnAI_OverrideImpactedPosition(CharClass, glm::vec2&) { return false; }
