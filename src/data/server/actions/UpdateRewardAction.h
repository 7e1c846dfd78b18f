/*
 * Stores the payload under the id as the whole record, or does nothing without a default player.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/RewardCacheData.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a reward's claim record.
class UpdateRewardAction : public RecordAction<RewardCacheData> {
public:
    using RecordAction::RecordAction;

    void Run() override { Store(Id, Payload); }
};
