#pragma once
// DamageOvertime: harm that keeps working after the hit, applied again at
// the start of later turns. A projectile's settings carry the designer's
// template (how often, how many times, what share of the hit, what to
// show); when it hits, the unit gets a copy of that template with the
// hit's damage scaled by the share and the projectile's name. The unit
// ticks its copies once a turn and drops those with no applications left.

#include <memory>
#include <string>

#include "battle/Damage.h"
#include "engine/content/Template.h"
#include "engine/core/Handle.h"

class DamageOvertime {
public:
    DamageOvertime() = default;
    /// A fresh copy of the designer settings of `source`: no damage, no
    /// projectile name, the turn count at 0.
    explicit DamageOvertime(const DamageOvertime& source);
    DamageOvertime& operator=(const DamageOvertime&) = default;

    static void Describe(engine::Fields<DamageOvertime>& f);

    const std::shared_ptr<Damage>& GetDamage() const { return _damage; }
    void SetDamage(std::shared_ptr<Damage> damage) { _damage = std::move(damage); }
    const std::string& ProjectileName() const { return _projName; }
    void SetProjName(std::string name) { _projName = std::move(name); }

    int ImpactTimes() const { return _impactTimes; }
    void SetImpactTimes(int times) { _impactTimes = times; }
    const engine::Ref<engine::Template>& ImpactRef() const { return _impactRef; }
    void SetImpactRef(engine::Ref<engine::Template> ref) { _impactRef = std::move(ref); }
    const engine::Ref<engine::Template>& EffectRef() const { return _effectRef; }
    void SetEffectRef(engine::Ref<engine::Template> ref) { _effectRef = std::move(ref); }
    int TurnInterval() const { return _turnInterval; }
    void SetTurnInterval(int turns) { _turnInterval = turns; }
    float ValuePercent() const { return _valuePercent; }
    void SetValuePercent(float share) { _valuePercent = share; }
    int TickCount() const { return _tickTurn; }

    void ResetTick() { _tickTurn = 0; }
    /// Counts one turn; true (and the count restarts) once every
    /// TurnInterval turns.
    bool TickTurn();

private:
    engine::Ref<engine::Template> _impactRef;
    engine::Ref<engine::Template> _effectRef;
    int _impactTimes = 1;
    int _turnInterval = 1;
    float _valuePercent = 1;
    std::string _projName;
    std::shared_ptr<Damage> _damage;
    int _tickTurn = 0;
};
