/*
 * Passes updates and turn starts on to the group AIs of one class and team, in the order AddGroup
 * received them. BeginTurn first finds out whether any of them is on turn, so every group gets the
 * same class-wide answer along with the attacking group's id.
 */
#include "battle/ai/ClassAI.h"

#include "battle/ai/AIManager.h"
#include "battle/ai/CharacterAI.h"
#include "battle/ai/GroupAI.h"
#include "battle/driver/Battle.h"

ClassAI::ClassAI(AIManager* manager, CharClass charClass, Team team)
    : _manager(manager), _team(team), _charClass(charClass) {}

void ClassAI::Update() {
    if (!_groupAIs.empty()) OnUpdate();
}

void ClassAI::BeginTurn(int turn, int attackingGroupId) {
    bool selfTurn = false;
    for (GroupAI* g : _groupAIs)
        if (g->IsSelfTurn(attackingGroupId)) {
            selfTurn = true;
            break;
        }
    OnBeginTurn(turn, selfTurn, attackingGroupId);
}

// The count is taken up front, so a group added during the pass waits for the next update, and the
// second check keeps the index valid if the list shrinks.
void ClassAI::OnUpdate() {
    size_t count = _groupAIs.size();
    for (size_t i = 0; i < count && i < _groupAIs.size(); ++i)
        if (_groupAIs[i]->HasAnyCharacter()) _groupAIs[i]->OnUpdate();
}

void ClassAI::OnBeginTurn(int turn, bool selfTurn, int attackingGroupId) {
    for (size_t i = 0; i < _groupAIs.size(); ++i) _groupAIs[i]->OnBeginTurn(turn, selfTurn, attackingGroupId);
}

bool ClassAI::HasAnyCharacter() const {
    for (GroupAI* g : _groupAIs)
        if (g->HasAnyCharacter()) return true;
    return false;
}

std::vector<CharacterAI*> ClassAI::GetAllCharAIs() const {
    std::vector<CharacterAI*> all;
    for (GroupAI* g : _groupAIs)
        for (CharacterAI* ai : g->Members()) all.push_back(ai);
    return all;
}

void ClassAI::AddGroup(GroupAI* group) {
    if (group) _groupAIs.push_back(group);
}

void ClassAI::SetBattle(Battle* battle) { _battle = battle; }
