#pragma once
// What a test of the campaign map scene sets up and clears: every kind of
// object the map, its HUD, its stage preview and the remote's navigation are
// made of, and the campaign tables' caches, which belong to the content a
// test mounts.

#include "battle/BattleTypes.h"
#include "data/DataTypes.h"
#include "data/campaign/CampaignData.h"
#include "economy/bonus/BonusTypes.h"
#include "economy/cards/CardTypes.h"
#include "economy/chests/ChestTypes.h"
#include "modes/battle/BattleModeTypes.h"
#include "modes/campaign/CampaignTypes.h"
#include "modes/stageinfo/StageInfoTypes.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "scenes/hud/HudTypes.h"
#include "scenes/widgets/WidgetTypes.h"
#include "services/ads/AdTypes.h"

namespace campaigntest {

inline void ResetCampaignCaches() {
    CampaignData::CampaignCache().Reset();
    CampaignData::EnvironmentCache().Reset();
}

inline void RegisterCampaignSceneTypes() {
    RegisterDataTypes();
    Ads::RegisterAdTypes();
    RegisterBattleTypes();
    RegisterHudTypes();
    RegisterWidgetTypes();
    RegisterCardTypes();
    RegisterChestTypes();
    RegisterStageInfoTypes();
    RegisterCampaignTypes();
    RegisterBattleModeTypes();
    RegisterTvBoxTypes();
    RegisterBonusTypes();  // the map's tax collector
    ResetCampaignCaches();
}

}  // namespace campaigntest
