/*
 * Registers the asset types one by one with the engine, in a single call that content loading
 * depends on. The value assets and table containers come in through DatabaseManager.h, while the
 * other types have includes of their own.
 */
#include "data/master/MasterDataTypes.h"

#include "data/assets/CardAsset.h"
#include "data/assets/CardAttributes.h"
#include "data/assets/CharacterAsset.h"
#include "data/assets/DesignerAssets.h"
#include "data/assets/LookAssets.h"
#include "data/assets/SkillAsset.h"
#include "data/assets/StageData_Editor.h"
#include "data/campaign/CampaignData.h"
#include "data/economy/ResearchAssets.h"
#include "data/master/DatabaseManager.h"

// Has to run before content that names these types is loaded. An asset type newly used in content
// files needs its own line here. Plain rows such as PlayerLevelData and LeagueData have none,
// because they are stored inside their containers and are not assets themselves.
void RegisterMasterDataTypes() {
    using engine::Register;
    Register<BaseValueAsset>();
    Register<IntValueAsset>();
    Register<FloatValueAsset>();
    Register<FloatValueAsset_Container>();
    Register<PlayerLevelData_Container>();
    Register<CardUpgradeData_Container>();
    Register<TroopTrainAsset>();
    Register<TroopTrain_Container>();
    Register<ChestInfoAsset>();
    Register<ChestInfoGroupAsset>();
    Register<ChestInfo_Container>();
    Register<RewardPackageAsset>();
    Register<RewardPackage_Container>();
    Register<LeagueContainerAsset>();
    Register<CardAsset>();
    Register<CardAtributeAsset>();
    Register<CardAttributeFormat>();
    Register<CharacterAsset>();
    Register<SkillAsset>();
    Register<RarityInfoAsset>();
    Register<ShopItemAsset>();
    Register<SkinLevelAsset>();
    Register<SpriteDictAsset>();
    Register<CharacterResourceAsset>();
    Register<AssetInlineEditor>();
    Register<CountryCodeAsset>();
    Register<CountryCodesAsset>();
    Register<CountryTiersAsset>();
    Register<StageData_Editor>();
    Register<BattleEnvironment>();
    Register<ChapterAsset>();
    Register<CampaignData_Container>();
    Register<TechAsset>();
    Register<ResearchItemsAsset>();
    Register<ResearchUpgradeAsset>();
    Register<ResearchCostData_Container>();
}
