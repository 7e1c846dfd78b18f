#pragma once
// Registers the shop's components: the shop screens, their tiles, the
// purchase dialogs and the merchandise offer. Also connects the HUD's and
// the city's purchase seam to the shop's dispatcher.

void RegisterShopTypes();
