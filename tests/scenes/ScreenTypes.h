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
#include "services/ads/AdTypes.h"

namespace scenetest {

inline void RegisterScreenTypes() {
    RegisterDataTypes();
    RegisterBattleTypes();
    RegisterHudTypes();
    RegisterWidgetTypes();
    RegisterCardTypes();
    RegisterChestTypes();
}

/// What a shipped scene names wherever it stands in the game, the loading
/// screen's run-wide services among it: the player's data, the ads, the
/// battle's assets, the HUD and the shared widgets. A test adds the kinds
/// of its own screens after these.
inline void RegisterShippedSceneTypes() {
    RegisterDataTypes();
    Ads::RegisterAdTypes();
    RegisterBattleTypes();
    RegisterHudTypes();
    RegisterWidgetTypes();
}

}  // namespace scenetest
