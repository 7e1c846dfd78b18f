#pragma once
// BattlePreview: the battlefield of the pre-battle screens: the stage's
// background and the two armies, one left and one right, and the side the
// player stands on.

#include "data/army/CharEnums.h"
#include "economy/cards/BattleSide.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/stageinfo/ArmyPreview.h"

class BattlePreview : public engine::Component {
public:
    static void Describe(engine::Fields<BattlePreview>& f);

    /// The player's army takes the given side, the enemy the other.
    void SetPlayerSide(BattleSide side);
    BattleSide PlayerSide() const { return _playerSide; }
    /// The army of a team; null for a side other than Left or Right.
    ArmyPreview* GetArmyByTeam(Team team) const;
    /// Nothing changes without a sprite.
    void SetBackground(engine::Sprite* sprite);
    void SetShowBackground(bool show);

    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<ArmyPreview> _leftArmy;
    engine::Ref<ArmyPreview> _rightArmy;
    BattleSide _playerSide = BattleSide::Left;
};
