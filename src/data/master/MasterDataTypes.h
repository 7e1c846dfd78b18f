#pragma once
// Makes the master-data asset types known by name, so content files can
// say `type: CardAsset`. Called once at start-up, before content loads.

void RegisterMasterDataTypes();
