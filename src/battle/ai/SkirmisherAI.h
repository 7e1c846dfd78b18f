#pragma once
// SkirmisherAI: stands and fires with its group on its own turn (the group
// AI runs the volley), and answers attackers from its place on other turns.
// MatchlockAI adds the reload skill its group plays every third turn.

#include "battle/ai/CharacterAI.h"

class SkillAsset;

class SkirmisherAI : public CharacterAI {
public:
    static void Describe(engine::Fields<SkirmisherAI>& f);

    /// A random unit of the other team's formation group of that class, or null.
    Character* FindRandomTarget(float range, CharClass charClass);
    bool FastSpeedDefend() const { return _fastSpeedDefend; }

protected:
    void OnAIStart() override;
    std::unique_ptr<GroupAI> OnAI_CreateGroup(const std::string& charId, Team team) override;
    void OnAI_BeginTurn(int turn, bool selfTurn) override;
    Character* OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                               SkillModel* skillModel) override;
    bool OnAI_Enough_AttackRange(Character* target, float sqrTargetRange, float sqrAtkRange) override;

    /// The skirmisher's own listeners on attack begin and idle enter, added after the first frame.
    engine::Routine SubscribeSkirmisherListeners();
    void OnSkirmisherAttackBegin(int uid);
    void OnSkirmisherIdleEnter();

    bool _fastSpeedDefend = false;
};

class MatchlockAI : public SkirmisherAI {
public:
    static void Describe(engine::Fields<MatchlockAI>& f);
    /// The reload skill's id, "" when it has none.
    std::string GetReloadSkillId() const;

protected:
    std::unique_ptr<GroupAI> OnAI_CreateGroup(const std::string& charId, Team team) override;

    engine::Ref<SkillAsset> _reloadSkill;
};
