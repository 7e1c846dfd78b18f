#pragma once
// How the battle's bookkeeping reads a unit and a tower. The registry and
// the sorted views only need a unit's id, team, formation group and hit
// points, and a tower's team; they ask through these traits so that they
// stay apart from the unit's own header. The defaults read the unit's
// accessors (Id, GetTeam, GroupId, GetCharClass, GetHealth()->Hp and
// MaxHp) and the
// tower's `team` field; a unit type that names them otherwise specialises
// the traits beside its own declaration.

#include "data/assets/AssetEnums.h"

template <class TUnit>
struct BattleUnitTraits {
    static int Id(const TUnit& u) { return u.Id(); }
    static Team GetTeam(const TUnit& u) { return u.GetTeam(); }
    static int GroupId(const TUnit& u) { return u.GroupId(); }
    static CharClass GetCharClass(const TUnit& u) { return u.GetCharClass(); }
    static int Hp(const TUnit& u) { return u.GetHealth()->Hp(); }
    static int MaxHp(const TUnit& u) { return u.GetHealth()->MaxHp(); }
};

template <class TTower>
struct BattleTowerTraits {
    static Team GetTeam(const TTower& t) { return t.team; }
};
