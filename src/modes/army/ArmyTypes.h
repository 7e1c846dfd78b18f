#pragma once
// Registers the army set-up's types: the set-up pop-up and its slots, the
// deck selector and its rows, the troop-quantity panel and the stand that
// shows the pre-battle screens no road leads to.

void RegisterArmyTypes();
