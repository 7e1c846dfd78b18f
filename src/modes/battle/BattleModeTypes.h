#pragma once
// Makes the battle scene's types known by name to content.

void RegisterBattleModeTypes();
