#pragma once
// Registers the components of the plain-text battle HUD.

void RegisterTextBattleTypes();
