#pragma once
// BattleConfigs: the fixed numbers of a battle: the field's edges, the
// formation grid's spacing and shape, the length of each class's attack
// phase and of the countdown, the counter bonus, and how many skirmisher
// shots may be sure to land on one target.

struct BattleConfigs {
    BattleConfigs() = delete;

    /// x of the field's right and left edges, in world units.
    static constexpr float BattleRight = 7.5f;
    static constexpr float BattleLeft = -7.5f;
    /// One formation row along x and one column along y, in world units.
    static constexpr float UnitX = 0.5f;
    static constexpr float UnitY = 0.26f;
    /// Seconds each class's attack phase lasts.
    static constexpr float TurnAttackTime_Inf = 5.75f;
    static constexpr float TurnAttackTime_Skr = 3.5f;
    static constexpr float TurnAttackTime_Cav = 7.75f;
    static constexpr float BattleCountdown = 3;
    /// Shape of one formation block: columns across the line, rows deep.
    static constexpr int MAX_COLS_SIZE = 12;
    static constexpr int MAX_ROWS_SIZE = 10;
    /// Extra share of damage when the attacker's class beats the target's.
    static constexpr float CounterModifier = 0.3f;
    /// Sure hits one target takes before further skirmishers aim to miss.
    static constexpr int MAX_SKIRMISHER_PROJTILE_ON_TROOP = 2;
    static constexpr int MAX_SKIRMISHER_PROJTILE_ON_HERO = 4;
};
