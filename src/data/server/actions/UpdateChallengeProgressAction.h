/*
 * Stores the payload whole under the id; without a default player or a payload nothing changes.
 */
#pragma once

#include <memory>
#include <string>

#include "data/records/ChallengeProgressData.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a challenge's record.
class UpdateChallengeProgressAction : public RecordAction<ChallengeProgressData> {
public:
    using RecordAction::RecordAction;

    void Run() override { Store(Id, Payload); }
};
