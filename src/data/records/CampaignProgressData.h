#pragma once

#include "data/records/BaseServerData.h"

/// Stars (0 to 3) won on one campaign stage and whether its three-star
/// reward was taken. Kept under "Campaign." + chapter + ".Stage." + stage.
class CampaignProgressData : public BaseServerData {
public:
    int Score = 0;
    bool Reward3StarClaimed = false;

    static void Describe(engine::Fields<CampaignProgressData>& f) {
        f.Base<BaseServerData>();
        f.Add("Score", &CampaignProgressData::Score);
        f.Add("Reward3StarClaimed", &CampaignProgressData::Reward3StarClaimed);
    }
};
