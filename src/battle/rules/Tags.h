#pragma once
// The tags battle objects carry and the object layers they sit on.

#include <string_view>

struct Tags {
    Tags() = delete;
    static constexpr const char* Character = "Character";
    static constexpr const char* Projectile = "Projectile";
    static constexpr const char* AdvisorSkill = "AdvisorSkill";
};

/// The engine's object layers the battle puts its objects on: each side's
/// units on a layer of their own, every projectile on one more. The one
/// definition the units, the driver and the volley all use.
struct ObjectLayers {
    ObjectLayers() = delete;
    static constexpr int PlayerChar = 8;
    static constexpr int EnemyChar = 9;
    static constexpr int Projectile = 10;

    /// The layer of a side's units; `enemy` picks the enemy's.
    static constexpr int ForSide(bool enemy) { return enemy ? EnemyChar : PlayerChar; }

    /// A layer's name, as logs and debug texts show it; "" for a layer the
    /// battle does not use.
    static constexpr std::string_view Name(int layer) {
        return layer == PlayerChar   ? "PlayerChar"
               : layer == EnemyChar  ? "EnemyChar"
               : layer == Projectile ? "Projectile"
                                     : "";
    }
    /// The layer of that name, or -1.
    static constexpr int ByName(std::string_view name) {
        for (int layer : {PlayerChar, EnemyChar, Projectile})
            if (Name(layer) == name) return layer;
        return -1;
    }
};
