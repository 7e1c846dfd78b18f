#pragma once
// Registers the battle-log inbox, the scouting pop-up and the other
// screens of the player-against-player side that no flow opens yet.

void RegisterInboxTypes();
