/*
 * Hands the payload to Store, so the stored slot and this action share one record.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/LootSlotData.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a loot slot.
class UpdateSlotLootAction : public RecordAction<LootSlotData> {
public:
    using RecordAction::RecordAction;

    void Run() override { Store(Id, Payload); }
};
