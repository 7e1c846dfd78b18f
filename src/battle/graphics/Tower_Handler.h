#pragma once
// Tower_Handler: a team's tower, a building at the edge of the field that
// the battle counts when it decides a win. It shows its side's picture,
// smokes at half health, and crumbles when its health runs out.

#include <vector>

#include "data/army/CharEnums.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Tower_Handler : public engine::Component {
public:
    static void Describe(engine::Fields<Tower_Handler>& f);

    /// Shows the picture of side `i` (0 player, 1 enemy).
    void setGraphics(int i);
    void Take_Damage(float d);
    void Destroy_Tower();

    float MaxHealth = 200;
    float currentHealth = 0;
    std::vector<engine::Ref<engine::Sprite>> towers;
    Team team = Team::Player;
    engine::Ref<engine::ParticleSystem> destroyEffect;
    engine::Ref<engine::ParticleSystem> damageEffect;

protected:
    void Start() override;

private:
    engine::Routine DestroyLater();
};
