#pragma once
// The tags battle objects carry and the physics layers they sit on.

struct Tags {
    Tags() = delete;
    static constexpr const char* Character = "Character";
    static constexpr const char* Projectile = "Projectile";
    static constexpr const char* AdvisorSkill = "AdvisorSkill";
};

struct ObjectLayers {
    ObjectLayers() = delete;
    static constexpr const char* PlayerChar = "PlayerChar";
    static constexpr const char* EnemyChar = "EnemyChar";
    static constexpr const char* Projectile = "Projectile";
};
