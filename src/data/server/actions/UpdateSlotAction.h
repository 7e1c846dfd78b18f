/*
 * Hands the payload to Store, which makes the slot's entry if there is none yet.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/CaravanSlotData.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a caravan slot.
class UpdateSlotAction : public RecordAction<CaravanSlotData> {
public:
    using RecordAction::RecordAction;

    void Run() override { Store(Id, Payload); }
};
