#pragma once
// BattleUID: ids inside one battle. Units, advisors and projectiles draw
// from one counter, reset when a battle loads; an id is its kind's base
// plus the number of ids of any kind handed out since, so the kind can be
// read off the number (player units 10001.., enemy units 20001..,
// advisors 30001.., projectiles 40001..).

#include "data/assets/AssetEnums.h"

class BattleUID {
public:
    BattleUID() = delete;

    static constexpr int PRE_PLAYER_CHAR_ID = 10000;
    static constexpr int PRE_ENEMY_CHAR_ID = 20000;
    static constexpr int PRE_ADVISOR_ID = 30000;
    static constexpr int PRE_PROJ_ID = 40000;

    static int GenerateCharId(Team team) {
        return (team == Team::Player ? PRE_PLAYER_CHAR_ID : PRE_ENEMY_CHAR_ID) + 1 + _sId++;
    }
    static int GenerateAdvisorId() { return PRE_ADVISOR_ID + 1 + _sId++; }
    static int GenerateProjectileId() { return PRE_PROJ_ID + 1 + _sId++; }
    static void Reset() { _sId = 0; }
    /// Advisors and what they fire: hits from these ids are not answered.
    static bool IsAdvisorId(int id) { return id >= 30000 && id <= 59999; }

private:
    static inline int _sId = 0;
};
