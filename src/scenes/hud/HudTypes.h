#pragma once
// Makes the HUD's types known to content by name.

void RegisterHudTypes();
