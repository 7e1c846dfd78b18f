/*
 * Moves infantry in columns and varies how it attacks with _attackRole. On its own turn a
 * front-row unit calls MoveAndAttack, while one further back links itself to the unit ahead. The
 * links _targetFollowing and _targetFollower are set as a pair, mended in OnAI_Dead and cleared in
 * OnAI_FinishTurn. OnAI_AttackBegin raises the animator speed and OnAI_AnimIdle_Enter restores it,
 * with _fastSpeedDefend telling the second that there is something to undo.
 */
#include "battle/ai/InfantryAI.h"

#include "battle/driver/Battle.h"
#include "battle/formation/NodeManager.h"
#include "battle/graphics/CharAnim.h"
#include "battle/projectiles/Projectile.h"
#include "battle/rules/BattleUtils.h"
#include "battle/rules/Target.h"
#include "battle/unit/Character.h"
#include "battle/unit/Health.h"
#include "data/army/GameUtils_Ids.h"
#include "data/models/SkillModel.h"
#include "engine/core/Object.h"

void InfantryAI::Describe(engine::Fields<InfantryAI>& f) {
    f.Base<CharacterAI>();
    f.Name("InfantryAI");
}

void InfantryAI::SetAnimatorSpeed(float speed) {
    Character* unit = _character.Get();
    if (CharAnim* anim = unit ? unit->GetCharAnim() : nullptr) anim->SetSpeed(speed);
}

void InfantryAI::InfantryBeginTurn(bool selfTurn) {
    if (!selfTurn) return;
    Character* unit = _character.Get();
    Formation::Node* node = unit ? unit->Node() : nullptr;
    // Row 0 leads. A unit in a later row that has no node ahead of it in its group falls through
    // to MoveAndAttack as well.
    if (node && node->Row() != 0 && _nodeManager) {
        if (Formation::Node* ahead = _nodeManager->GetNode_InFrontOf_InGroup(*node)) {
            // A unit further back in the column walks behind the one ahead of it;
            // with nobody standing there it waits this turn out.
            Battle* battle = _battle.Get();
            engine::Object* obj = battle ? battle->GetCharByNodeId(ahead->Id()) : nullptr;
            CharacterAI* leader = obj ? obj->GetComponent<CharacterAI>() : nullptr;
            // When the object lookup yields no AI, the character id kept on the node is tried; an
            // id of 0 is taken as nobody there.
            if (!leader && battle && ahead->CharId() != 0)
                if (Character* unit = battle->GetChar(ahead->CharId())) leader = unit->GetCharacterAI();
            if (leader && leader != this) {
                _action = AIAction::Follow;
                _targetFollowing = leader;
                leader->SetTargetFollower(this);
            }
            return;
        }
    }
    MoveAndAttack();
}

void InfantryAI::OnAI_BeginTurn(int, bool selfTurn) { InfantryBeginTurn(selfTurn); }

void InfantryAI::OnAI_FinishTurn(int) {
    // The chain lasts one turn; InfantryBeginTurn builds it anew from the formation.
    _targetFollowing = nullptr;
    _targetFollower = nullptr;
}

Character* InfantryAI::OnAI_FindOpponent_InFrontOf() {
    Character* unit = _character.Get();
    Battle* battle = _battle.Get();
    if (!unit || !battle || !_nodeManager || !unit->Node()) return nullptr;
    Formation::Node* node = _nodeManager->GetNode_At_FirstGroupFirstRow(_targetTeam, unit->Node()->Col(), 6);
    return node ? battle->GetChar(node->CharId()) : nullptr;
}

Character* InfantryAI::OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                                       SkillModel* skillModel) {
    // An advancing unit may pick its target from afar: a range of 2 searches out to 10. Striking
    // still needs the plain range in OnAI_Enough_AttackRange.
    if (_attackRole == AttackRole::Aggressive) range *= 5;
    return CharacterAI::OnAI_FindTarget(targetChars, range, skillModel);
}

namespace {
bool IsCavalry(const std::string& charId) {
    CharClass c = CharClass::None;
    GameUtils::ParseCharId(charId, c);
    return c == CharClass::Cav;
}
}  // namespace

bool InfantryAI::OnAI_Enough_AttackRange(Character* target, float sqrTargetRange, float sqrAtkRange) {
    switch (_attackRole) {
        case AttackRole::Defensive:
            if (target && IsCavalry(target->CharId()))
                return sqrTargetRange <= sqrAtkRange * INF_DEFENSIVE_RANGE_EXTENDED;
            return sqrTargetRange <= sqrAtkRange * DEFENSIVE_RANGE_EXTENDED;
        case AttackRole::Aggressive:
            return sqrTargetRange <= sqrAtkRange;
        default:
            return false;
    }
}

void InfantryAI::OnAI_AttackBegin(int) {
    Character* unit = _character.Get();
    if (_attackRole != AttackRole::Defensive || !unit || !unit->GetTarget()) return;
    if (!IsCavalry(unit->GetTarget()->CharId())) return;
    _animSpeed = 5;
    SetAnimatorSpeed(5);
    // Without this flag the idle hook would return early and leave the speed at 5.
    _fastSpeedDefend = true;
}

void InfantryAI::OnAI_AnimIdle_Enter() {
    if (!_fastSpeedDefend) return;
    _animSpeed = 1;
    SetAnimatorSpeed(1);
    _fastSpeedDefend = false;
}

void InfantryAI::OnAI_NotifyBeAimed(int attackerId, Projectile* projectile) {
    if (!projectile || projectile->GetSkillRange() != SkillRange::Charge) return;
    // A charge aimed at the line is met as if it had already struck (an
    // advisor's excepted).
    NotifyBeAttacked(attackerId, projectile->Id());
}

void InfantryAI::OnAI_FirstAttack_InTurn() {
    if (_targetInFront) return;
    SkillModel* model = GetSkillModel(_attackRole);
    float range = BattleUtils::GetSkillRange(model ? model->_skillRange : SkillRange::Melee);
    RefreshTargetChars();
    Character* target = AI_FindTarget(_targetChars, range, model);
    // Just a unit in Attack drops to idle here; a follower without a target keeps its Follow
    // action and its place in the column.
    if (_action == AIAction::Attack && !target) {
        _action = AIAction::None;
        if (Character* unit = _character.Get()) unit->Idle();
    }
}

void InfantryAI::OnAI_Dead() {
    Battle* battle = _battle.Get();
    if (!battle) return;
    BattlePhase phase = battle->GetBattlePhase();
    // In other phases the links are left as they are.
    if (phase != BattlePhase::MoveToOpponent && phase != BattlePhase::Attack) return;
    CharacterAI* leader = _targetFollowing.Get();
    CharacterAI* follower = _targetFollower.Get();
    // Take a column A, B, C. If A falls, B attacks with A's role; if B falls, C is linked to A; if
    // C falls, A loses its follower. Both ends change together, so neither neighbour keeps
    // pointing at the dead unit.
    if (!leader && follower) {
        // The head of the column fell: the next one leads with its role.
        follower->SetAction(AIAction::Attack);
        follower->SetRole(_attackRole);
        follower->SetTargetFollowing(nullptr);
    } else if (leader && follower) {
        follower->SetTargetFollowing(leader);
        leader->SetTargetFollower(follower);
    } else if (leader) {
        leader->SetTargetFollower(nullptr);
    }
    _targetFollowing = nullptr;
    _targetFollower = nullptr;
}
