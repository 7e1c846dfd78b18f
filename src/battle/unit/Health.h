#pragma once
// Health: a battle unit's hit points and shield. While shield is left,
// damage wears the shield down instead (damage beyond it is lost) and
// healing does nothing; without shield, damage and healing move the hit
// points between 0 and the maximum. Every effective change through
// ChangeHp is recorded with its cause. Two events report shield and
// hit-point changes: the unit adds its handlers when its object is
// created, the battle its own at set-up, so the unit's run first. Health
// decides nothing about death: the unit requests Die when the hit-point
// event reports 0. Towers carry one too.

#include <string>
#include <vector>

#include "battle/Events.h"
#include "data/army/CharEnums.h"
#include "data/models/BattleModels.h"
#include "engine/core/Component.h"

class Battle;
class Character;

class Health : public engine::Component {
public:
    static void Describe(engine::Fields<Health>& f);

    // Set-up by the battle, in this order: CharId, Team, MaxShield, Shield, MaxHp, Hp.
    /// The unit's battle uid, reported in both events.
    void SetCharId(int uid) { _charId = uid; }
    int CharId() const { return _charId; }
    void SetTeam(Team team) { _team = team; }
    Team GetTeam() const { return _team; }
    /// Stores max(value, 0).
    void SetMaxShield(int value);
    void SetShield(int value) { _shield = value; }
    /// Stores max(value, 1).
    void SetMaxHp(int value);
    void SetHp(int value) { _hp = value; }

    int Hp() const { return _hp; }
    int Shield() const { return _shield; }
    int MaxHp() const { return _maxHp; }
    int MaxShield() const { return _maxShield; }
    bool HideHealthBar() const { return _hideHealthBar; }
    const std::vector<HpChangeModel>& HpChangeModels() const { return _changeModels; }

    float Percent() const;
    /// 0 without a maximum shield.
    float PercentShield() const;

    void SetShieldChangedListener(Events::OnCharacterShieldChanged::Function l);
    void SetHpChangedListener(Events::OnCharacterHpChanged::Function l);
    void SetShieldChangedListener(const engine::Handle* owner, Events::OnCharacterShieldChanged::Function l);
    void SetHpChangedListener(const engine::Handle* owner, Events::OnCharacterHpChanged::Function l);

    /// Damage (negative) or healing (positive) from the damage rule or a
    /// life steal. Returns the applied change, 0 when nothing changed.
    int ChangeHp(int val, const std::string& owner, int ownerId, const std::string& actor, int actorId);
    /// Direct changes without a record (a scripted volley).
    int ReduceShield(int val);
    int AddHp(int val);

protected:
    void Awake() override;

private:
    Events::OnCharacterShieldChanged _onShieldChanged;
    Events::OnCharacterHpChanged _onHpChanged;
    int _maxShield = 0;
    int _maxHp = 1;
    int _shield = 0;
    int _hp = 0;
    bool _hideHealthBar = false;
    int _charId = 0;
    Team _team = Team::Player;
    engine::Ref<Character> _character;
    std::vector<HpChangeModel> _changeModels;
    engine::Ref<Battle> _battle;
};
