#pragma once
// Makes the quest and achievement screens known to content, and connects the
// achievement engine to the player's progress and the HUD's badge.

void RegisterQuestTypes();
