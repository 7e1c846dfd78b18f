#pragma once
// GroupAI: the AI of one card group, all units of one character id on one
// side. It holds the unit AIs of its members and passes them the battle's
// turn calls. Subclasses give whole groups what a single unit cannot do:
// volleys, the matchlock cycle, taunts, run and shoot.

#include <string>
#include <vector>

#include "data/assets/AssetEnums.h"
#include "engine/core/Handle.h"
#include "foundation/collections/ConstList.h"

class AIManager;
class Battle;
class CharacterAI;

class GroupAI : public engine::Handle {
public:
    GroupAI(const std::string& charId, Team team);
    ~GroupAI() override = default;

    /// Seconds the battle waits for this group's special skills.
    float SpecialSkill(int attackingGroupId);
    void FinishTurn(int turn);
    void StopAttack();
    void Update();
    void BeginTurn(int turn, bool selfTurn, int attackingGroupId);

    /// It has members and its first member belongs to that formation group.
    bool IsSelfTurn(int attackingGroupId) const;
    bool HasAnyCharacter() const { return _charAIs.Count() > 0; }
    void RegisterAI(CharacterAI* ai);
    void UnregisterAI(CharacterAI* ai);
    void SetManager(AIManager* manager);
    void SetBattle(Battle* battle);

    const std::string& CharId() const { return _charId; }
    Team GetTeam() const { return _team; }
    CharClass GetCharClass() const { return _charClass; }
    const ConstList<engine::Ref<CharacterAI>>& CharAIs() const { return _charAIs; }
    /// The members that still exist, in order (a copy: callers may change the list meanwhile).
    std::vector<CharacterAI*> Members() const;

    virtual float OnSpecialSkill(int attackingGroupId);
    virtual void OnBeginTurn(int turn, bool selfTurn, int attackingGroupId);
    virtual void OnFinishTurn(int turn);
    virtual void OnStopAttack();
    virtual void OnUpdate();

protected:
    engine::Ref<AIManager> _manager;
    std::string _charId;
    engine::Ref<Battle> _battle;
    Team _team = Team::Player;
    CharClass _charClass = CharClass::None;
    ConstList<engine::Ref<CharacterAI>> _charAIs;
};
