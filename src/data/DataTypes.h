#pragma once
// Makes every data asset type known by name (`type: CardAsset` in content).
// Called once at start-up, before content loads.

void RegisterDataTypes();
