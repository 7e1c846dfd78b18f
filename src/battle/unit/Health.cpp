/*
 * Applies signed changes to two pools by clamping the new value, raising the matching event with
 * the old and new values, and returning the difference that took hold. ChangeHp picks one pool per
 * call and appends its record after the event, so listeners run before the record exists. The
 * plain setters raise no event, which lets set-up values in silently.
 */
#include "battle/unit/Health.h"

#include <algorithm>

#include "battle/driver/Battle.h"
#include "battle/unit/Character.h"
#include "engine/core/Object.h"

void Health::Describe(engine::Fields<Health>& f) {
    f.Base<engine::Component>();
    f.Add("maxShield", &Health::_maxShield);
    f.Add("maxHp", &Health::_maxHp);
    f.Add("shield", &Health::_shield);
    f.Add("hp", &Health::_hp);
    f.Add("hideHealthBar", &Health::_hideHealthBar);
}

void Health::Awake() {
    _character = GetComponent<Character>();
    _battle = Battle::Instance();
}

void Health::SetMaxShield(int value) { _maxShield = std::max(value, 0); }
void Health::SetMaxHp(int value) { _maxHp = std::max(value, 1); }

// The cast comes before the division, so 30 of 40 gives 0.75 and not an integer 0. The divisor
// falls back to 1 because the field can be filled through Describe without the clamp in SetMaxHp.
float Health::Percent() const { return float(_hp) / float(_maxHp > 0 ? _maxHp : 1); }

float Health::PercentShield() const { return _maxShield <= 0 ? 0.f : float(_shield) / float(_maxShield); }

void Health::SetShieldChangedListener(Events::OnCharacterShieldChanged::Function l) {
    _onShieldChanged.Add(std::move(l));
}
void Health::SetHpChangedListener(Events::OnCharacterHpChanged::Function l) { _onHpChanged.Add(std::move(l)); }
void Health::SetShieldChangedListener(const engine::Handle* owner, Events::OnCharacterShieldChanged::Function l) {
    _onShieldChanged.Add(owner, std::move(l));
}
void Health::SetHpChangedListener(const engine::Handle* owner, Events::OnCharacterHpChanged::Function l) {
    _onHpChanged.Add(owner, std::move(l));
}

int Health::ChangeHp(int val, const std::string& owner, int ownerId, const std::string& actor, int actorId) {
    // A unit at 0 can be neither healed nor hit again through here.
    if (val == 0 || _hp <= 0) return 0;
    const int oldHp = _hp;
    const int oldShield = _shield;
    int changed = 0;
    if (_shield > 0) {
        // A standing shield takes the whole hit; what goes beyond it is lost,
        // and nothing heals through it.
        if (val >= 0) return 0;
        // With a shield of 30, a hit of -50 leaves 0 and the method returns -30.
        _shield = std::max(0, _shield + val);
        _onShieldChanged.Invoke(_charId, _team, oldShield, _shield);
        changed = _shield - oldShield;
    } else {
        _hp = std::clamp(val + _hp, 0, _maxHp);
        _onHpChanged.Invoke(_charId, _team, oldHp, _hp);
        changed = _hp - oldHp;
    }
    if (changed == 0) return 0;
    // The record keeps the requested val, while the caller gets the applied change.
    _changeModels.emplace_back(owner, ownerId, actor, actorId, oldHp, _hp, oldShield, _shield, val);
    return changed;
}

int Health::ReduceShield(int val) {
    if (val >= 0) return 0;
    const int old = _shield;
    _shield = std::max(0, _shield + val);
    _onShieldChanged.Invoke(_charId, _team, old, _shield);
    return _shield - old;
}

int Health::AddHp(int val) {
    const int old = _hp;
    _hp = std::clamp(_hp + val, 0, _maxHp);
    _onHpChanged.Invoke(_charId, _team, old, _hp);
    return _hp - old;
}
