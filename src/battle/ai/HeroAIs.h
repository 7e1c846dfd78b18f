#pragma once
// The generals' AIs. Each adds a special skill, fired in the battle's
// special-skill phase before the turn's units move, or a reaction of its
// own; everything else comes from the troop AI of the hero's class. A
// special skill requests the Attack state with a named skill and returns
// the seconds the battle waits before the turn begins.

#include <glm/vec3.hpp>

#include "battle/ai/ChevalierAI.h"
#include "battle/ai/InfantryAI.h"
#include "battle/ai/SkirmisherAI.h"

class SkillAsset;

/// Strikes the weakest opposing unit, never another of its own kind.
class KosuriAI : public InfantryAI {
public:
    static void Describe(engine::Fields<KosuriAI>& f);

protected:
    float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn) override;

    engine::Ref<SkillAsset> _specialSkill;
};

/// Throws a shuriken ahead before it moves.
class NinjaAI : public InfantryAI {
public:
    static void Describe(engine::Fields<NinjaAI>& f);

protected:
    float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn) override;
    void OnAI_BeginTurn(int turn, bool selfTurn) override;
    engine::Routine BeginTurnAfterThrow(bool selfTurn);

    float _shurikenThrowDelay = 0.2f;
    float _shurikenMaxDistance = 10;
    engine::Ref<SkillAsset> _specialSkill;
};

/// Transforms once its attack-speed buffs reach a threshold, and then strikes faster.
class DrevikAI : public InfantryAI {
public:
    static void Describe(engine::Fields<DrevikAI>& f);
    bool Transformed() const { return _transformed; }

protected:
    void OnAIStart() override;
    float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn) override;
    void OnAI_AttackBegin(int uid) override;
    float SumAtkSpeed() const;

    engine::Ref<SkillAsset> _specialSkill;
    float _speedPercentToTransform = 0.5f;
    bool _transformed = false;
};

/// A skirmisher general whose special skill strikes just ahead of itself.
class SorhanAI : public SkirmisherAI {
public:
    static void Describe(engine::Fields<SorhanAI>& f);

protected:
    float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn) override;

    engine::Ref<SkillAsset> _specialSkill;
};

/// A cavalry general whose special skill strikes just ahead of itself.
class MorishiAI : public ChevalierAI {
public:
    static void Describe(engine::Fields<MorishiAI>& f);

protected:
    float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn) override;

    engine::Ref<SkillAsset> _specialSkill;
};

class OstrandAI : public MorishiAI {
public:
    static void Describe(engine::Fields<OstrandAI>& f);
};

class QadrinAI : public MorishiAI {
public:
    static void Describe(engine::Fields<QadrinAI>& f);
};

/// Fires a last skill the moment it starts dying, its amount a share of its maximum hp.
class MaelisAI : public ChevalierAI {
public:
    static void Describe(engine::Fields<MaelisAI>& f);

protected:
    void OnAIStart() override;
    void OnBeingDie(int uid);

    engine::Ref<SkillAsset> _matyrSkillAsset;
    float _matyrHealPercent = 0;
};

/// A shooting hero: of the three nearest candidates it shoots the strongest.
class FenwoldAI : public CharacterAI {
public:
    static void Describe(engine::Fields<FenwoldAI>& f);

protected:
    void OnAIStart() override {}
    void OnAI_BeginTurn(int turn, bool selfTurn) override;
    Character* OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                               SkillModel* skillModel) override;

    AnimTrigger _shootTrigger = AnimTrigger::Attack2;
};

/// Helpers the heroes share.
namespace HeroAIUtils {
/// A target on no unit: aim and base points shifted along x by `ahead`
/// in the unit's facing direction.
void SetPointTargetAhead(Character* unit, const std::string& charId, int uid, glm::vec3 aim, glm::vec3 base,
                         float ahead);
}  // namespace HeroAIUtils
