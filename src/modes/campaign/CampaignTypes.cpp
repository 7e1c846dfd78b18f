/*
 * Registers the types of the campaign map with the engine in one call, from the stage nodes and
 * their parts to the maps, the chapter list, the controller and the layer.
 */
#include "modes/campaign/CampaignTypes.h"

#include "engine/core/Fields.h"
#include "modes/campaign/CampaignChestKey.h"
#include "modes/campaign/CampaignController.h"
#include "modes/campaign/CampaignLayer.h"
#include "modes/campaign/ChapterMap.h"
#include "modes/campaign/ChaptersUI.h"
#include "modes/campaign/StageNode.h"

void RegisterCampaignTypes() {
    using engine::Register;
    Register<StageNode_Stars>();
    Register<StageNode_Score>();
    Register<StageCardReward>();
    Register<StageNodeTutorial>();
    Register<StageRewardItem_UI>();
    Register<StageNode>();
    Register<StageIconUI>();
    // The general map goes ahead of the campaign map that derives from it.
    Register<ChapterMap>();
    Register<ChapterMap_Campaign>();
    Register<ChapterItemUI>();
    Register<ChaptersUI>();
    Register<ChapterIndicatorUI>();
    Register<CampaignController>();
    Register<CampaignLayer>();
    Register<CampaignChestKey>();
}
