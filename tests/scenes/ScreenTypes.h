#pragma once
// The kinds of object every screen of the game is built from: the player's
// data, the battle's assets, the HUD, the shared widgets and the card and
// chest widgets, for the tests that load real screens.

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"

namespace scenetest {

inline void RegisterScreenTypes() {
    RegisterDataTypes();
    RegisterBattleTypes();
    RegisterHudTypes();
    RegisterWidgetTypes();
    RegisterCardTypes();
    RegisterChestTypes();
}

}  // namespace scenetest
