/*
 * Updates a time currency the player already has and then refreshes its counter.
 */
#pragma once

#include <memory>
#include <string>

#include "data/player/ResourceCounters.h"
#include "data/player/TimeCurrency.h"
#include "data/server/TimeCurrencyData.h"
#include "data/server/actions/RecordAction.h"

/// A time currency's amount and next refill; the counter on screen follows.
class UpdateTimeCurrencyAction : public RecordAction<TimeCurrencyData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        Player* player = Player::Default();
        if (!player) return;
        // A currency that is not stored is not created here.
        if (auto currency = player->Data().Get<TimeCurrency>(Id); currency && Payload)
            currency->UpdateValue(Payload->Qty, Payload->NextKeyDate);
        // Runs after the update so that the counter can show the new amount, and also when nothing
        // was updated.
        ResourceCounters::Refresh(Id);
    }
};
