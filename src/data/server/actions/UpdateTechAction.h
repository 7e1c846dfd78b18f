#pragma once

#include <memory>
#include <string>

#include "data/server/actions/RecordAction.h"
#include "data/records/TechProgressData.h"

/// Replaces a technology's level.
class UpdateTechAction : public RecordAction<TechProgressData> {
public:
    using RecordAction::RecordAction;

    void Run() override {
        Store(Id, Payload);
    }
};
