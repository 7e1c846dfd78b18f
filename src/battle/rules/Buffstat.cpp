/*
 * Lists the buffs' fields for the engine's field system and copies a buff's settings into another
 * buff. Each derived CloneTo checks the target's kind first, lets Buffstat copy the shared fields
 * and then adds its own.
 */
#include "battle/rules/Buffstat.h"

void Buffstat::Describe(engine::Fields<Buffstat>& f) {
    f.Add("buffFilter", &Buffstat::_buffFilter);
    f.Add("buffType", &Buffstat::_buffType);
    f.Add("turnCount", &Buffstat::_turnCount);
    f.Add("turnTick", &Buffstat::_turnTick).Private();
}

void Buffstat::CloneTo(Buffstat& target) const {
    target._buffFilter = _buffFilter;
    target._buffType = _buffType;
    target._turnCount = _turnCount;
}

void Buffstat_Value::Describe(engine::Fields<Buffstat_Value>& f) {
    f.Base<Buffstat>();
    f.Add("usePercent", &Buffstat_Value::_usePercent);
    f.Add("value", &Buffstat_Value::_value);
    f.Add("percent", &Buffstat_Value::_percent);
}

// A field added to this class must be copied here as well, or clones keep their own old value for
// it.
void Buffstat_Value::CloneTo(Buffstat& target) const {
    // A copy into another kind would silently lose the bonus: refuse it.
    auto& into = dynamic_cast<Buffstat_Value&>(target);
    Buffstat::CloneTo(into);
    into._value = _value;
    into._usePercent = _usePercent;
    into._percent = _percent;
}

void Buffstat_DamFireCav::Describe(engine::Fields<Buffstat_DamFireCav>& f) {
    f.Base<Buffstat>();
    f.Add("incrDamPercent", &Buffstat_DamFireCav::_incrDamPercent);
}

void Buffstat_DamFireCav::CloneTo(Buffstat& target) const {
    // The cast throws before anything is written, so a target of the wrong kind stays unchanged.
    auto& into = dynamic_cast<Buffstat_DamFireCav&>(target);
    Buffstat::CloneTo(into);
    into._incrDamPercent = _incrDamPercent;
}
