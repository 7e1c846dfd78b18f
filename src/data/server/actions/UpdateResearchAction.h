#pragma once

#include <memory>
#include <string>

#include "data/records/ResearchSlotData.h"
#include "data/server/actions/RecordAction.h"

/// Replaces a research slot, which learns its own id.
class UpdateResearchAction : public RecordAction<ResearchSlotData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        if (!Payload) return;
        Payload->Id = Id;
        Store(Id, Payload);
    }
};
