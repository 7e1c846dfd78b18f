#pragma once
// ClassAI: the AI of one troop class on one side. It passes frames and turn
// starts to the group AIs of its class. The infantry and skirmisher class
// AIs add nothing; the cavalry one staggers the two sides' charges.

#include <vector>

#include "data/assets/AssetEnums.h"
#include "engine/core/Handle.h"

class AIManager;
class Battle;
class CharacterAI;
class GroupAI;

class ClassAI : public engine::Handle {
public:
    ClassAI(AIManager* manager, CharClass charClass, Team team);
    ~ClassAI() override = default;

    /// Every frame: the hook, when the class has any group.
    void Update();
    void BeginTurn(int turn, int attackingGroupId);

    bool HasAnyCharacter() const;
    /// Every group's members, group by group.
    std::vector<CharacterAI*> GetAllCharAIs() const;
    void AddGroup(GroupAI* group);
    void SetBattle(Battle* battle);

    Team GetTeam() const { return _team; }
    CharClass GetCharClass() const { return _charClass; }
    const std::vector<GroupAI*>& Groups() const { return _groupAIs; }

protected:
    virtual void OnUpdate();
    virtual void OnBeginTurn(int turn, bool selfTurn, int attackingGroupId);

    engine::Ref<Battle> _battle;
    engine::Ref<AIManager> _manager;
    Team _team = Team::Player;
    CharClass _charClass = CharClass::None;
    std::vector<GroupAI*> _groupAIs;  // owned by the manager, which outlives this
};

class InfantryClassAI : public ClassAI {
public:
    using ClassAI::ClassAI;
};

class SkirmisherClassAI : public ClassAI {
public:
    using ClassAI::ClassAI;
};
