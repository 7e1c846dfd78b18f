/*
 * Copies the score and the claim flag into the stage's stored record, which is created first if
 * the player has none. The existing object is changed in place, so other holders of it see the new
 * values.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/CampaignProgressData.h"
#include "data/server/actions/RecordAction.h"

/// A campaign stage's stars and three-star claim.
class UpdateCampaignAction : public RecordAction<CampaignProgressData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        Player* player = Player::Default();
        if (!player || !Payload) return;
        auto stage = player->Data().Get<CampaignProgressData>(Id);
        if (!stage) {
            stage = std::make_shared<CampaignProgressData>();
            player->Data().Set(Id, stage);
        }
        stage->Score = Payload->Score;
        stage->Reward3StarClaimed = Payload->Reward3StarClaimed;
    }
};
