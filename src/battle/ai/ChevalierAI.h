#pragma once
// ChevalierAI: cavalry charges through the enemy, rides off the far edge of
// the field and comes back behind its own formation. A charge lasts a fixed
// time during which the AI itself moves the rider; a rider never charges a
// unit it already attacked this turn.

#include <vector>

#include "battle/ai/CharacterAI.h"

class Buffstat_DamFireCav;
class SkillAsset;

class ChevalierAI : public CharacterAI {
public:
    static constexpr float CHARGE_TIME_MAX = 1.8f;
    /// How far a charge looks for its opponent.
    static constexpr float CHARGE_REACH = 10;
    static constexpr const char* SMOKE = "Smoke";
    static constexpr const char* THRUST = "Thrust";

    static void Describe(engine::Fields<ChevalierAI>& f);

    float ChargeTime() const { return _chargeTime; }
    /// Removes the units already attacked this turn, then searches a widening band in front.
    Character* FindOpponentForCharge(std::vector<engine::Ref<Character>>& candidates);

protected:
    std::unique_ptr<GroupAI> OnAI_CreateGroup(const std::string& charId, Team team) override;
    void OnAI_Update() override;
    void OnAI_BeginTurn(int turn, bool selfTurn) override;
    bool OnAI_CanAttack() override;
    Character* OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                               SkillModel* skillModel) override;
    void OnAI_Attacked(Projectile* projectile) override;
    void OnAI_Attack(SkillModel* skillModel, Character* target) override;
    void OnAI_MeetEndLine() override;
    bool OnAI_MoveBackFormation() override;
    void OnAI_GoingToDie() override;

    void SetMoveFx(bool smoke, bool thrust);
    engine::Routine RideOff();
    engine::Routine ReturnToAllySide(float delay, int charge);
    void ResetToAllySide();

    AnimTrigger _chargeTrigger = AnimTrigger::Attack3;
    std::vector<float> _damageModifierByRow;
    float _chargeTime = 0;
    bool _showSmoke = true;
    // From the start of a ride-off until the rider is back: its run past the
    // field's edge may arrive meanwhile, and must not send it off again.
    bool _offField = false;
    // Counts the charges begun. A rider hit while it rides off may charge
    // again before it is back; the ride-off and return of the earlier charge
    // then leave it alone, or they would end the new charge halfway and
    // strand the blow it carries.
    int _charges = 0;
};

class FireCavalryAI : public ChevalierAI {
public:
    static void Describe(engine::Fields<FireCavalryAI>& f);

    /// The sum of the fire-cavalry damage increases on that unit.
    static float CalcBuffDam(Character* unit);

protected:
    void OnAI_LastHit(int killedUid) override;

    float _maxDamIncrPercent = 0.5f;
    std::shared_ptr<Buffstat_DamFireCav> _buffDamage;
};

class HorseArcherAI : public ChevalierAI {
public:
    static void Describe(engine::Fields<HorseArcherAI>& f);
    /// The id of the run-and-shoot skill, "" when it has none.
    std::string SpecialSkillName() const;

protected:
    std::unique_ptr<GroupAI> OnAI_CreateGroup(const std::string& charId, Team team) override;

    engine::Ref<SkillAsset> _specialSkill;
};
