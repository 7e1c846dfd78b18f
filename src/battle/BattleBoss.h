#pragma once
// BattleBoss: the damage tally of a boss unit: its full hit points when the
// tally began, the hit points taken from it so far (also as a share), the
// changes not yet reported and when they were last reported, and the
// score. The boss battle keeps one; it refers to its unit, never owns it.

#include "battle/BattleUnitTraits.h"
#include "engine/core/Handle.h"

template <class TUnit>
class BasicBattleBoss {
public:
    BasicBattleBoss(int uid, TUnit* character)
        : _uid(uid), _char(character), _hpMax(character ? BattleUnitTraits<TUnit>::MaxHp(*character) : 0) {}

    int Id() const { return _uid; }
    TUnit* GetCharacter() const { return _char.Get(); }
    int HpMax() const { return _hpMax; }
    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }
    int TotalHpChanged() const { return _totalHpChanged; }
    void SetTotalHpChanged(int v) { _totalHpChanged = v; }
    double TotalHpChangedPercent() const { return _totalHpChangedPercent; }
    void SetTotalHpChangedPercent(double v) { _totalHpChangedPercent = v; }
    int HpChangedStack() const { return _hpChangedStack; }
    void SetHpChangedStack(int v) { _hpChangedStack = v; }
    float LastTimeSend() const { return _lastTimeSend; }
    void SetLastTimeSend(float v) { _lastTimeSend = v; }

private:
    int _uid;
    engine::Ref<TUnit> _char;
    int _score = 0;
    int _hpMax;
    int _totalHpChanged = 0;
    double _totalHpChangedPercent = 0;
    int _hpChangedStack = 0;
    float _lastTimeSend = 0;
};

class Character;
using BattleBoss = BasicBattleBoss<Character>;
