/*
 * Gives each of the two armies its team from the side the player takes, and finds an army again by
 * team, so that a caller need not know which side that team stands on.
 */
#include "modes/stageinfo/BattlePreview.h"

#include "engine/core/Object.h"

void BattlePreview::Describe(engine::Fields<BattlePreview>& f) {
    f.Base<engine::Component>();
    f.Add("_background", &BattlePreview::_background);
    f.Add("_leftArmy", &BattlePreview::_leftArmy);
    f.Add("_rightArmy", &BattlePreview::_rightArmy);
    f.Add("_playerSide", &BattlePreview::_playerSide);
}

// Any side but Left makes the right army the player's.
void BattlePreview::SetPlayerSide(BattleSide side) {
    _playerSide = side;
    const bool left = side == BattleSide::Left;
    if (ArmyPreview* a = _leftArmy.Get()) a->SetTeam(left ? Team::Player : Team::Enemy);
    if (ArmyPreview* a = _rightArmy.Get()) a->SetTeam(left ? Team::Enemy : Team::Player);
}

// Any team but Player counts as the enemy: with the player on the Right, Team::Enemy gives
// _leftArmy.
ArmyPreview* BattlePreview::GetArmyByTeam(Team team) const {
    switch (_playerSide) {
        case BattleSide::Left:
            return (team == Team::Player ? _leftArmy : _rightArmy).Get();
        case BattleSide::Right:
            return (team == Team::Player ? _rightArmy : _leftArmy).Get();
    }
    return nullptr;
}

void BattlePreview::SetBackground(engine::Sprite* sprite) {
    if (!sprite) return;
    if (engine::SpriteRenderer* r = _background.Get()) r->SetSprite(sprite);
}

void BattlePreview::SetShowBackground(bool show) {
    if (engine::SpriteRenderer* r = _background.Get()) r->GetObject()->SetActive(show);
}
