/*
 * Times the cavalry charge at the start of this side's own turn by comparing the group index of
 * both sides. Equal indices send both at once, and a missing opponent sends this side alone. When
 * this side stands further back, OnBeginTurn starts the ride and records the opposing front, and
 * OnUpdate then polls the riders until one of them triggers the attack for both sides.
 */
#include "battle/ai/CavalryClassAI.h"

#include <algorithm>

#include "battle/ai/AIManager.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Battle.h"
#include "battle/formation/NodeManager.h"
#include "battle/unit/Character.h"
#include "engine/core/Transform.h"

namespace {
Team Other(Team team) { return team == Team::Player ? Team::Enemy : Team::Player; }

bool Alive(CharacterAI* ai) {
    Character* unit = ai ? ai->GetCharacter() : nullptr;
    return unit && unit->IsAlive();
}
}  // namespace

void CavalryClassAI::OnBeginTurn(int turn, bool selfTurn, int attackingGroupId) {
    ClassAI::OnBeginTurn(turn, selfTurn, attackingGroupId);
    if (!selfTurn || !HasAnyCharacter()) return;
    AIManager* manager = _manager.Get();
    // Looked up afresh on every own turn; without a manager, or with another kind of class AI, it
    // is null and this side charges alone.
    _opClassAI = manager ? dynamic_cast<CavalryClassAI*>(manager->GetClassAI(CharClass::Cav, Other(_team))) : nullptr;
    auto& nodes = Formation::NodeManager::Instance();
    int own = nodes.GetGroupIndex(_team, attackingGroupId);
    int op = nodes.GetGroupIndex(Other(_team), attackingGroupId);
    if (!_opClassAI || !_opClassAI->HasAnyCharacter()) {
        AggressiveAndMoveToOpponent();
    } else if (own == op) {
        AggressiveAndMoveToOpponent();
        _opClassAI->AggressiveAndMoveToOpponent();
    } else if (own > op) {
        // This side stands further back: it rides first, and the other side
        // sets off once a rider has come as far as the opposing front.
        MoveToOpponentSide();
        // The seed lies beyond the expected positions so that min or max can replace it. For the
        // player, enemies at x 12, 8 and 15 give 8, and OnUpdate then waits for a rider at x -8 or
        // more.
        _opGroupX = _team == Team::Player ? 100.0f : -100.0f;
        if (Battle* battle = _battle.Get()) {
            for (const auto& ref : battle->GetChars(Other(_team))) {
                Character* c = ref.Get();
                if (!c) continue;
                float x = c->GetTransform()->Position().x;
                _opGroupX = _team == Team::Player ? std::min(_opGroupX, x) : std::max(_opGroupX, x);
            }
        }
        _moveFirst = true;
    }
}

void CavalryClassAI::OnUpdate() {
    ClassAI::OnUpdate();
    if (!_moveFirst) return;
    for (CharacterAI* ai : GetAllCharAIs()) {
        Character* unit = ai->GetCharacter();
        if (!unit) continue;
        float x = unit->GetTransform()->Position().x;
        bool reached = _team == Team::Player ? x >= -_opGroupX : x < -_opGroupX;
        if (!reached) continue;
        if (_opClassAI) {
            _opClassAI->MoveToOpponentSide();
            _opClassAI->Aggressive();
        }
        Aggressive();
        // The first rider to arrive releases everyone, and clearing the flag keeps the release
        // from repeating on later updates.
        _moveFirst = false;
        break;
    }
}

void CavalryClassAI::AggressiveAndMoveToOpponent() {
    for (CharacterAI* ai : GetAllCharAIs()) {
        if (!Alive(ai)) continue;
        ai->MoveToOpponentSide();
        ai->Aggressive();
    }
}

void CavalryClassAI::MoveToOpponentSide() {
    // CharacterAI's version starts the run but leaves action and role as they are, so the riders
    // do not attack until Aggressive is called.
    for (CharacterAI* ai : GetAllCharAIs())
        if (Alive(ai)) ai->MoveToOpponentSide();
}

void CavalryClassAI::Aggressive() {
    for (CharacterAI* ai : GetAllCharAIs()) ai->Aggressive();
}
