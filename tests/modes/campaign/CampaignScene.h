#pragma once
// What a test of the campaign map scene sets up and clears: every kind of
// object the map, its HUD, its stage preview and the remote's navigation are
// made of, and the campaign tables' caches, which belong to the content a
// test mounts.

#include "MapSceneTypes.h"
#include "data/campaign/CampaignData.h"
#include "economy/bonus/BonusTypes.h"
#include "navigation/tvbox/TvBoxTypes.h"
#include "services/ads/AdTypes.h"

namespace campaigntest {

inline void ResetCampaignCaches() {
    CampaignData::CampaignCache().Reset();
    CampaignData::EnvironmentCache().Reset();
}

inline void RegisterCampaignSceneTypes() {
    RegisterMapSceneTypes();
    Ads::RegisterAdTypes();
    RegisterTvBoxTypes();
    RegisterBonusTypes();  // the map's tax collector
    ResetCampaignCaches();
}

}  // namespace campaigntest
