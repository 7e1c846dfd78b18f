/*
 * Registers the data types with the engine: first the master-data types through their own
 * function, then the two army assets and the downloader components.
 */
#include "data/DataTypes.h"

#include "data/army/ArmyData_Asset.h"
#include "data/army/NoobArmyContainer_Asset.h"
#include "data/master/MasterDataTypes.h"
#include "data/update/GDriveDownloader.h"
#include "engine/core/Fields.h"

void RegisterDataTypes() {
    RegisterMasterDataTypes();
    engine::Register<ArmyData_Asset>();
    engine::Register<NoobArmyContainer_Asset>();
    // The master-data update's downloaders are placed in scenes.
    engine::Register<GDriveDownloader>();
    engine::Register<SingleGoogleDownloader>();
    engine::Register<BattleTestDownloader>();
    engine::Register<FileDownloader>();
}
