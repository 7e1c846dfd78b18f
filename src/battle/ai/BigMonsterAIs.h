#pragma once
// The two great beasts that lead enemy armies without a card. On every turn
// whose attacking class is not infantry they fire the next of their special
// skills in turn; one of them summons small units (bombs, stones) that grow
// in number each time, and their volleys grow with every shot. Hits on them
// spread their impact effects over their large bodies.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/ai/SkirmisherAI.h"

class OffsetRange;
class SkillAsset;
namespace Qirv::ReferenceValue {
class StringAsset;
}

class FireDragonAI : public SkirmisherAI {
public:
    static void Describe(engine::Fields<FireDragonAI>& f);

    int Index() const { return _index; }
    int NumOfProjectile() const { return _numOfProjectile; }
    int NumOfMinibomb() const { return _numOfMinibomb; }

protected:
    void Awake() override;
    void OnAIStart() override;
    float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn) override;
    bool OnAI_OverrideImpactedPosition(CharClass attackerClass, glm::vec2& position) override;
    void OnProjectileCreated(Projectile* projectile);
    bool Summon();

    bool _showImpactRange = true;
    std::shared_ptr<OffsetRange> _impactRangeLow;
    std::shared_ptr<OffsetRange> _impactRangeHight;
    engine::Ref<Qirv::ReferenceValue::StringAsset> _summonedCharId;
    engine::Ref<SkillAsset> _summonSkillAsset;
    std::vector<engine::Ref<SkillAsset>> _specificSkillAssets;
    float _specialSkillDuration = 5;
    int _numOfProjectileStart = 2;
    int _increaseProjectile = 2;
    int _maxProjectile = 8;
    int _numOfMinibombStart = 2;
    int _increaseMinibomb = 2;
    int _maxMinibomb = 16;
    int _index = 0;
    int _numOfProjectile = 0;
    int _numOfMinibomb = 0;
};

class TurtleAI : public SkirmisherAI {
public:
    static void Describe(engine::Fields<TurtleAI>& f);

    int Index() const { return _index; }
    int NumOfProj() const { return _numOfProj; }
    int NumOfStone() const { return _numOfStone; }

protected:
    void Awake() override;
    void OnAIStart() override;
    float OnAI_SpecialSkill(int attackingGroupId, bool selfTurn) override;
    bool OnAI_OverrideImpactedPosition(CharClass attackerClass, glm::vec2& position) override;
    void OnProjectileCreated(Projectile* projectile);
    engine::Routine SummonLater();
    bool Summon();

    bool _showImpactRange = true;
    std::shared_ptr<OffsetRange> _impactRange;
    engine::Ref<Qirv::ReferenceValue::StringAsset> _summonedCharId;
    engine::Ref<SkillAsset> _summonSkillAsset;
    std::vector<engine::Ref<SkillAsset>> _specificSkillAssets;
    int _numOfProjectileStart = 2;
    int _increaseProjectile = 1;
    int _maxProjectile = 4;
    int _numOfStoneStart = 2;
    int _increaseStone = 2;
    int _maxStone = 12;
    int _numOfProj = 0;
    int _numOfStone = 0;
    int _index = 0;
};
