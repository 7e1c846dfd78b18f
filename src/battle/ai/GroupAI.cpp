/*
 * Relays the battle's calls to the live unit AIs of one group. SpecialSkill, BeginTurn,
 * FinishTurn, StopAttack and Update forward to virtual hooks, and the default hooks, OnStopAttack
 * aside, loop over the members. The member list stays locked except inside RegisterAI and
 * UnregisterAI. The turn hooks walk a copy from Members(), while the per-frame hook walks the live
 * list by index.
 */
#include "battle/ai/GroupAI.h"

#include <algorithm>

#include "battle/ai/AIManager.h"
#include "battle/ai/CharacterAI.h"
#include "battle/driver/Battle.h"
#include "data/army/GameUtils_Ids.h"

GroupAI::GroupAI(const std::string& charId, Team team) : _charId(charId), _team(team) {
    GameUtils::ParseCharId(charId, _charClass);
    _charAIs.Lock();
}

float GroupAI::SpecialSkill(int attackingGroupId) { return OnSpecialSkill(attackingGroupId); }
void GroupAI::FinishTurn(int turn) { OnFinishTurn(turn); }
void GroupAI::StopAttack() { OnStopAttack(); }

void GroupAI::Update() {
    if (HasAnyCharacter()) OnUpdate();
}

void GroupAI::BeginTurn(int turn, bool selfTurn, int attackingGroupId) {
    OnBeginTurn(turn, selfTurn, attackingGroupId);
}

bool GroupAI::IsSelfTurn(int attackingGroupId) const {
    if (_charAIs.Count() == 0) return false;
    // The first member answers for the whole group; an empty list or a first reference that is
    // gone gives false.
    CharacterAI* first = _charAIs[0].Get();
    return first && first->GroupId() == attackingGroupId;
}

void GroupAI::RegisterAI(CharacterAI* ai) {
    if (!ai) return;
    _charAIs.Unlock();
    _charAIs.Add(engine::Ref<CharacterAI>(ai));
    _charAIs.Lock();
}

void GroupAI::UnregisterAI(CharacterAI* ai) {
    _charAIs.Unlock();
    _charAIs.Remove(engine::Ref<CharacterAI>(ai));
    _charAIs.Lock();
}

std::vector<CharacterAI*> GroupAI::Members() const {
    std::vector<CharacterAI*> out;
    out.reserve(size_t(_charAIs.Count()));
    for (const auto& ref : _charAIs)
        if (CharacterAI* ai = ref.Get()) out.push_back(ai);
    return out;
}

void GroupAI::SetManager(AIManager* manager) { _manager = manager; }
void GroupAI::SetBattle(Battle* battle) { _battle = battle; }

float GroupAI::OnSpecialSkill(int attackingGroupId) {
    float longest = 0;
    // A copy: a special skill may kill or summon, changing the member list.
    std::vector<CharacterAI*> members = Members();
    // The members start together, so the battle waits for the longest, not the sum: results of 0,
    // 1 and 3 give 3.
    for (CharacterAI* ai : members) longest = std::max(longest, ai->AI_SpecialSkill(attackingGroupId));
    return longest;
}

void GroupAI::OnBeginTurn(int turn, bool selfTurn, int) {
    if (!HasAnyCharacter()) return;
    std::vector<CharacterAI*> members = Members();
    for (CharacterAI* ai : members) ai->AI_BeginTurn(turn, selfTurn);
}

void GroupAI::OnFinishTurn(int turn) {
    std::vector<CharacterAI*> members = Members();
    for (CharacterAI* ai : members) ai->AI_FinishTurn(turn);
}

void GroupAI::OnStopAttack() {}

void GroupAI::OnUpdate() {
    int count = _charAIs.Count();
    // The count is taken up front, so a member added during the loop waits for the next frame; the
    // second test keeps the index in range when members leave.
    for (int i = 0; i < count && i < _charAIs.Count(); ++i)
        if (CharacterAI* ai = _charAIs[i].Get()) ai->AI_Update();
}
