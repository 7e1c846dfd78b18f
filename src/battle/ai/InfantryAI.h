#pragma once
// InfantryAI: foot soldiers advance in columns behind their front-row unit
// and fight man to man. A column is a follow chain that mends itself when
// one of its units dies; infantry braces against a charge before it lands
// and strikes five times faster while it defends against cavalry.

#include "battle/ai/CharacterAI.h"

class InfantryAI : public CharacterAI {
public:
    static constexpr float INF_DEFENSIVE_RANGE_EXTENDED = 5.0f;

    static void Describe(engine::Fields<InfantryAI>& f);

    bool FastSpeedDefend() const { return _fastSpeedDefend; }
    float AnimSpeed() const { return _animSpeed; }

protected:
    void OnAI_BeginTurn(int turn, bool selfTurn) override;
    void OnAI_FinishTurn(int turn) override;
    Character* OnAI_FindOpponent_InFrontOf() override;
    Character* OnAI_FindTarget(std::vector<engine::Ref<Character>>& targetChars, float range,
                               SkillModel* skillModel) override;
    bool OnAI_Enough_AttackRange(Character* target, float sqrTargetRange, float sqrAtkRange) override;
    void OnAI_AttackBegin(int uid) override;
    void OnAI_AnimIdle_Enter() override;
    void OnAI_NotifyBeAimed(int attackerId, Projectile* projectile) override;
    void OnAI_FirstAttack_InTurn() override;
    void OnAI_Dead() override;

    /// Sets the unit's animator playback speed.
    void SetAnimatorSpeed(float speed);
    /// The infantry begin of own turn: follow the unit ahead in the column, or run.
    void InfantryBeginTurn(bool selfTurn);

    bool _fastSpeedDefend = false;
    float _animSpeed = 1;
};
