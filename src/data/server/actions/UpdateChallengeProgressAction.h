#pragma once

#include <memory>
#include <string>

#include "data/server/actions/RecordAction.h"
#include "data/records/ChallengeProgressData.h"

/// Replaces a challenge's record.
class UpdateChallengeProgressAction : public RecordAction<ChallengeProgressData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        Store(Id, Payload);
    }
};
