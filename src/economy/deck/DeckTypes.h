#pragma once
// Registers the deck screens' types: the card manager, the card pop-up,
// the upgrade result and the deck's developer scene.

void RegisterDeckTypes();
