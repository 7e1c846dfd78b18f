#pragma once
// Makes the battle's components and assets known by name to content.
// Called once at start-up, before content loads.

void RegisterBattleTypes();
